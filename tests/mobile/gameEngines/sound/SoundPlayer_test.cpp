/*
 * Runs the sound player against a fake backend and a manual clock, so limits, pauses, loops and
 * volumes are checked without real sound or waiting. The player reads the music and fx flags
 * through two callbacks, and a notice sent through the shared dispatcher makes it update the
 * sounds already running. Tests compare the calls the backend recorded with what it plays now. The
 * player can hold more records than the backend has sounds, because paused requests and those
 * refused a channel keep their record.
 */
#include "mobile/gameEngines/sound/SoundPlayer.h"
#include "support/doubles/FakeAudioBackend.h"
#include "platform/core/Scheduler.h"

#include <gtest/gtest.h>

#include <functional>

using namespace mobile;
using platform::FakeAudioBackend;
using Kind = FakeAudioBackend::Call::Kind;

namespace {

// The file names differ because the helpers below tell playing sounds apart by file alone.
constexpr SoundAsset A{"a", "a.ogg"};
constexpr SoundAsset B{"b", "b.ogg"};
constexpr SoundAsset C{"c", "c.ogg"};
constexpr SoundAsset D{"d", "d.ogg"};
constexpr SoundAsset E{"e", "e.ogg"};

struct SoundPlayerTest : testing::Test {
    // Members are built in this order and destroyed in reverse. Each one refers to those above it,
    // so the player has to come last.
    platform::ManualClock clock;
    platform::Scheduler scheduler{clock};
    FakeAudioBackend audio{scheduler};
    platform::EventDispatcher shared;
    // Flipping a flag sends no notice by itself; settingChanged does that.
    bool music = true;
    bool fx = true;
    SoundPlayer player{audio, shared,
                       SoundSettings{[this] { return music; }, [this] { return fx; }}};

    // Keeps the order of the calls, so plays[2] is the third start. The result is a copy and
    // outlives a later clearCalls.
    std::vector<FakeAudioBackend::Call> callsOf(Kind kind) const {
        std::vector<FakeAudioBackend::Call> result;
        for (const auto& call : audio.calls())
            if (call.kind == kind)
                result.push_back(call);
        return result;
    }
    /// The volume the asset plays at now; -1 when it is not playing.
    double volumeOf(const SoundAsset& sound) const {
        // If the same asset plays twice, the first match answers.
        for (const auto& p : audio.playing())
            if (p.sound->asset() == sound.file())
                return p.volume;
        return -1;
    }
    std::vector<std::string> playingAssets() const {
        std::vector<std::string> result;
        for (const auto& p : audio.playing())
            result.push_back(p.sound->asset());
        return result;
    }
    // The event carries nothing but its type, so the flag must be flipped before this is called.
    void settingChanged(const char* type) {
        platform::Event event(type);
        shared.dispatchEvent(event);
    }
};

// Lets one test body run over both the music list and the effects list.
struct ListCase {
    const char* name;
    unsigned limit;
    std::function<void(SoundPlayer&, const std::string&)> play;
    std::function<void(SoundPlayer&, const std::string&)> stop;
    std::function<std::size_t(const SoundPlayer&)> count;
};

// The loop count of -1 keeps the records from completing, so a list stays full until something is
// stopped.
const std::vector<ListCase>& listCases() {
    static const std::vector<ListCase> cases{
        {"music", SoundPlayer::MAX_MUSIC_CHANNELS,
         [](SoundPlayer& p, const std::string& id) { p.playMusic("app", id, A, -1); },
         [](SoundPlayer& p, const std::string& id) { p.stopMusic("app", id); },
         [](const SoundPlayer& p) { return p.musicChannelCount(); }},
        {"fx", SoundPlayer::MAX_FX_CHANNELS,
         [](SoundPlayer& p, const std::string& id) { p.playFX("world", id, A, -1); },
         [](SoundPlayer& p, const std::string& id) { p.stopFX("world", id); },
         [](const SoundPlayer& p) { return p.fxChannelCount(); }},
    };
    return cases;
}

} // namespace

TEST_F(SoundPlayerTest, EachListDropsRequestsBeyondItsLimitUntilARecordIsStopped) {
    EXPECT_EQ(SoundPlayer::MAX_MUSIC_CHANNELS, 4u);
    EXPECT_EQ(SoundPlayer::MAX_FX_CHANNELS, 8u);
    for (const ListCase& c : listCases()) {
        SCOPED_TRACE(c.name);
        for (unsigned i = 0; i < c.limit; ++i)
            c.play(player, "r" + std::to_string(i));
        // Cleared after filling, so whatever is recorded next belongs to the extra request.
        audio.clearCalls();
        c.play(player, "extra");
        EXPECT_TRUE(audio.calls().empty()) << "a full list neither loads nor plays";
        EXPECT_EQ(c.count(player), c.limit);

        c.stop(player, "r0");
        c.play(player, "next");
        EXPECT_EQ(callsOf(Kind::Play).size(), 1u);
        EXPECT_EQ(c.count(player), c.limit);
    }
}

TEST_F(SoundPlayerTest, WaitingRecordsCountAgainstTheLimit) {
    player.pauseSound();
    // With a limit of 8, the ninth request is dropped although nothing plays yet; the resume then
    // starts 8.
    for (int i = 0; i < 9; ++i)
        player.playFX("components", "fx", A, 0);
    EXPECT_EQ(player.fxChannelCount(), SoundPlayer::MAX_FX_CHANNELS);
    EXPECT_TRUE(callsOf(Kind::Play).empty());
    player.unpauseSound();
    EXPECT_EQ(callsOf(Kind::Play).size(), SoundPlayer::MAX_FX_CHANNELS);
}

TEST_F(SoundPlayerTest, CompletionDropsARecordPlayedOnceAndRestartsAnEndlessOne) {
    audio.setLength(A.file().data(), 500);
    audio.setLength(B.file().data(), 500);
    player.playFX("world", "once", A, 0);
    player.playFX("world", "loop", B, -1);
    // Both sounds last 500 ms, so each ends once by 600. That makes three starts: "once", "loop",
    // and "loop" again.
    platform::stepFor(scheduler, clock, 600);
    EXPECT_EQ(player.fxChannelCount(), 1u);
    EXPECT_EQ(playingAssets(), std::vector<std::string>{"b.ogg"});
    auto plays = callsOf(Kind::Play);
    ASSERT_EQ(plays.size(), 3u);
    EXPECT_EQ(plays[2].asset, "b.ogg");
    EXPECT_EQ(plays[2].startMs, 0);
    EXPECT_EQ(plays[2].loops, 0) << "endless loops restart themselves, not the backend's repeat";
}

TEST_F(SoundPlayerTest, AnEndlessLoopResumesWhereItWasPausedThenStartsAgainFromZero) {
    audio.setLength(A.file().data(), 4000);
    player.playMusic("world", "ambience", A, -1);
    // The position comes from the clock: pausing after 1500 ms holds 1500.
    clock.advance(1500);
    player.pauseSound();
    EXPECT_TRUE(audio.playing().empty());

    // Time spent paused must not move the held position.
    platform::stepFor(scheduler, clock, 10000);
    audio.clearCalls();
    player.unpauseSound();
    auto resumed = callsOf(Kind::Play);
    ASSERT_EQ(resumed.size(), 1u);
    EXPECT_EQ(resumed[0].startMs, 1500);

    // 4000 - 1500 leaves 2500 ms to play, so 2550 passes the end once and the loop starts again
    // from 0.
    platform::stepFor(scheduler, clock, 2550);
    auto plays = callsOf(Kind::Play);
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_EQ(plays[1].startMs, 0);
    EXPECT_EQ(player.musicChannelCount(), 1u);
}

TEST_F(SoundPlayerTest, AResumeStartsAtTheHeldPositionUnlessTheLoopCountIsPositive) {
    struct Case {
        std::int32_t loops;
        double resumeAt;
    };
    // After 300 ms, loop counts 0 and -1 resume at 300. A count of 2 starts over at 0 and hands
    // the backend the full 2 again. The endless case passes 0, because the player does its own
    // restarting.
    for (Case c : {Case{0, 300}, Case{-1, 300}, Case{2, 0}}) {
        SCOPED_TRACE(c.loops);
        // Clears the previous case's effect, so the resume below starts one sound only.
        player.stopFX(std::nullopt);
        player.playFX("world", "x", A, c.loops);
        clock.advance(300);
        player.pauseSound();
        audio.clearCalls();
        player.unpauseSound();
        auto plays = callsOf(Kind::Play);
        ASSERT_EQ(plays.size(), 1u);
        EXPECT_EQ(plays[0].startMs, c.resumeAt);
        EXPECT_EQ(plays[0].loops, c.loops < 0 ? 0 : c.loops);
    }
}

TEST_F(SoundPlayerTest, ARequestWhilePausedStartsFromItsBeginningAtTheVolumeOfTheResume) {
    player.pauseSound();
    player.playFX("components", "fx", A, 0);
    EXPECT_TRUE(callsOf(Kind::Play).empty());
    EXPECT_EQ(player.fxChannelCount(), 1u);

    clock.advance(5000);
    // No notice is sent here: the volume is read when the sound finally starts.
    fx = false;
    player.unpauseSound();
    auto plays = callsOf(Kind::Play);
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].startMs, 0);
    EXPECT_EQ(plays[0].volume, 0);
}

TEST_F(SoundPlayerTest, ASecondPauseAndAnUnpauseWithoutPauseChangeNothing) {
    player.playFX("world", "x", A, -1);
    clock.advance(200);
    audio.clearCalls();
    // A stray unpause must not start the running sound a second time.
    player.unpauseSound();
    EXPECT_TRUE(audio.calls().empty());
    EXPECT_FALSE(player.isSoundStopped());

    player.pauseSound();
    EXPECT_TRUE(player.isSoundStopped());
    clock.advance(300);
    // The clock now stands at 500. A second pause that saved the position again would lose the 200
    // held by the first.
    player.pauseSound();
    player.unpauseSound();
    auto plays = callsOf(Kind::Play);
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].startMs, 200);
}

TEST_F(SoundPlayerTest, AMutedComponentPlaysOnSilentlyWhileOthersKeepTheirVolume) {
    player.playFX("world", "tik", A, -1);
    player.playFX("components", "click", B, -1);
    player.playMusic("world", "ambience", C, -1);

    // The flag reaches both lists: the effect A and the music C belong to "world", while B belongs
    // to "components".
    player.setComponentMuteFlag("world", true);
    EXPECT_TRUE(player.getComponentMuteFlag("world"));
    EXPECT_FALSE(player.getComponentMuteFlag("components"));
    EXPECT_EQ(volumeOf(A), 0);
    EXPECT_EQ(volumeOf(C), 0);
    EXPECT_EQ(volumeOf(B), 1);
    player.playFX("world", "tok", D, -1);
    EXPECT_EQ(volumeOf(D), 0) << "a new sound of a muted component starts silent and runs";

    player.setComponentMuteFlag("world", false);
    EXPECT_FALSE(player.getComponentMuteFlag("world"));
    EXPECT_EQ(volumeOf(A), 1);
    EXPECT_EQ(volumeOf(C), 1);
    EXPECT_EQ(volumeOf(D), 1);

    // With effects switched off, lifting the mute has to leave A at 0, while C follows the music
    // setting back to 1.
    fx = false;
    settingChanged(SoundPlayer::FX_CHANGE);
    player.setComponentMuteFlag("world", true);
    player.setComponentMuteFlag("world", false);
    EXPECT_EQ(volumeOf(A), 0) << "unmuting gives the setting's volume back, not 1";
    EXPECT_EQ(volumeOf(C), 1);
}

TEST_F(SoundPlayerTest, APausedRecordTakesTheMuteFlagWhenItResumes) {
    player.playFX("world", "tik", A, -1);
    player.pauseSound();
    player.setComponentMuteFlag("world", true);
    // A paused sound has no channel to adjust, so the flag is only stored and applied on resume.
    EXPECT_TRUE(callsOf(Kind::SetVolume).empty());
    player.unpauseSound();
    EXPECT_EQ(volumeOf(A), 0);
}

TEST_F(SoundPlayerTest, SettingsNoticesSetTheVolumeOfTheirOwnListOnly) {
    player.playMusic("app", "back", A, -1);
    player.playMusic("world", "ambience", B, -1);
    player.playFX("components", "fx", C, -1);
    player.setComponentMuteFlag("world", true);

    music = false;
    settingChanged(SoundPlayer::MUSIC_CHANGE);
    EXPECT_TRUE(player.isMusicMuted());
    EXPECT_EQ(volumeOf(A), 0);
    EXPECT_EQ(volumeOf(B), 0);
    EXPECT_EQ(volumeOf(C), 1);

    // A sound is audible only if its setting is on and its component is not muted. A meets both
    // conditions, B only the first.
    music = true;
    settingChanged(SoundPlayer::MUSIC_CHANGE);
    EXPECT_EQ(volumeOf(A), 1);
    EXPECT_EQ(volumeOf(B), 0) << "a muted component stays silent";

    fx = false;
    settingChanged(SoundPlayer::FX_CHANGE);
    EXPECT_TRUE(player.isFXMuted());
    EXPECT_EQ(volumeOf(C), 0);
    EXPECT_EQ(volumeOf(A), 1);
}

TEST_F(SoundPlayerTest, WithoutASettingsSourceEverythingPlaysAtVolumeZero) {
    FakeAudioBackend silentAudio{scheduler};
    // Built without settings, the player counts both lists as muted, yet it still takes channels
    // and runs the sounds.
    SoundPlayer silent{silentAudio, shared};
    EXPECT_TRUE(silent.isMusicMuted());
    EXPECT_TRUE(silent.isFXMuted());
    silentAudio.setLength(B.file().data(), 100);
    silent.playMusic("app", "back", A, -1);
    silent.playFX("components", "fx", B, 0);
    auto playing = silentAudio.playing();
    ASSERT_EQ(playing.size(), 2u);
    EXPECT_EQ(playing[0].volume, 0);
    EXPECT_EQ(playing[1].volume, 0);
    // The effect lasts 100 ms, so it is over by 150 and its record is gone.
    platform::stepFor(scheduler, clock, 150);
    EXPECT_EQ(silent.fxChannelCount(), 0u) << "a silent sound still completes";

    silent.setSettings({[] { return true; }, [] { return true; }});
    silent.playFX("components", "fx", B, 0);
    // The newest sound is last in the list; this one started after the settings arrived.
    EXPECT_EQ(silentAudio.playing().back().volume, 1);
}

TEST_F(SoundPlayerTest, StopMatchesByComponentAndIdAndKeepsTheOthersInOrder) {
    struct Case {
        std::optional<std::string> component;
        std::optional<std::string> id;
        std::vector<std::string> left;
    };
    // The records are components/fx (a and e), components/click (b), world/tik (c) and
    // world/conductor1 (d). Stopping components/fx removes both a and e, since equal ids do not
    // replace each other. With no component given the id is ignored, so the fourth case stops
    // everything.
    const std::vector<Case> cases{
        {"components", "fx", {"b.ogg", "c.ogg", "d.ogg"}},
        {"world", std::nullopt, {"a.ogg", "b.ogg", "e.ogg"}},
        {"world", "tik", {"a.ogg", "b.ogg", "d.ogg", "e.ogg"}},
        {std::nullopt, "tik", {}},
        {"nobody", std::nullopt, {"a.ogg", "b.ogg", "c.ogg", "d.ogg", "e.ogg"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.component.value_or("<none>") + "/" + c.id.value_or("<none>"));
        player.stopFX(std::nullopt);
        player.playFX("components", "fx", A, -1);
        player.playFX("components", "click", B, -1);
        player.playFX("world", "tik", C, -1);
        player.playFX("world", "conductor1", D, -1);
        player.playFX("components", "fx", E, -1);
        player.stopFX(c.component, c.id);
        EXPECT_EQ(playingAssets(), c.left);
        EXPECT_EQ(player.fxChannelCount(), c.left.size());
    }
}

TEST_F(SoundPlayerTest, StopMusicLeavesTheEffectsAlone) {
    player.playMusic("world", "ambience", A, -1);
    player.playFX("world", "tik", B, -1);
    // Both sounds share the component name, so only the list tells them apart.
    player.stopMusic("world");
    EXPECT_EQ(playingAssets(), std::vector<std::string>{"b.ogg"});
    EXPECT_EQ(player.musicChannelCount(), 0u);
}

TEST_F(SoundPlayerTest, AnAssetThatYieldsNoSoundLeavesNoRecord) {
    audio.setMissing("gone.ogg");
    player.playFX("components", "fx", SoundAsset{"gone", "gone.ogg"}, 0);
    player.playMusic("app", "back", SoundAsset{}, -1);
    EXPECT_EQ(player.fxChannelCount(), 0u);
    EXPECT_EQ(player.musicChannelCount(), 0u);
    EXPECT_EQ(callsOf(Kind::Load).size(), 1u) << "the empty asset is not even looked for";
    EXPECT_TRUE(callsOf(Kind::Play).empty());
}

TEST_F(SoundPlayerTest, ARecordTheBackendGaveNoChannelWaitsAndRetriesFromItsStartAfterAPause) {
    // With a single channel, "b" is refused on request but keeps its record.
    FakeAudioBackend narrow{scheduler, 1};
    SoundPlayer p{narrow, shared, SoundSettings{[] { return true; }, [] { return true; }}};
    p.playFX("world", "a", A, -1);
    clock.advance(100);
    p.playFX("world", "b", B, -1);
    EXPECT_EQ(p.fxChannelCount(), 2u);
    ASSERT_EQ(narrow.playing().size(), 1u);

    // Freeing the channel does not start "b"; the unpause does. Had it started here, the 400 ms
    // would show up as a resume at 400 instead of 0.
    p.stopFX("world", "a");
    clock.advance(400);
    p.pauseSound();
    p.unpauseSound();
    auto playing = narrow.playing();
    ASSERT_EQ(playing.size(), 1u);
    EXPECT_EQ(playing[0].sound->asset(), "b.ogg");
    EXPECT_EQ(playing[0].timing.startMs, 0);
}
