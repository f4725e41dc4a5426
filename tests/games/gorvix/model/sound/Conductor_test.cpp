/*
 * Checks when the conductor lets a sound through to the sound player and which sound it asks for.
 * Most tests drive a manual clock and scheduler and read the calls kept by a recording player;
 * scripted draws make the times exact, while seeded ones check only the bounds. Voices come from
 * timed attempts or direct calls and are spaced by one rule, explosions by a much shorter one. The
 * last test puts the real sound player over a fake audio backend, to see how muting and pausing
 * act on the same flow.
 */
#include "games/gorvix/data/SoundMap.h"
#include "games/gorvix/model/sound/Conductor.h"
#include "mobile/gameEngines/sound/SoundPlayer.h"
#include "support/doubles/FakeAudioBackend.h"
#include "platform/core/Random.h"
#include "platform/core/Scheduler.h"
#include "support/RecordingSoundPlayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using gorvix::Conductor;
using gorvix::SoundMap;
using mobile::SoundAsset;
using Call = RecordingSoundPlayer::Call;

namespace {

// A recorded call with the clock time at which it came, since the recording player's own list is
// read here without times.
struct Played {
    std::int64_t at;
    Call call;
};

// The scheduler is built on the clock, so the clock has to be declared before it.
struct ConductorTest : testing::Test {
    platform::ManualClock clock;
    platform::Scheduler scheduler{clock};
    RecordingSoundPlayer player;
    std::vector<Played> played;

    /// Runs the loop millisecond by millisecond up to `until`, noting when each call came.
    void runUntil(std::int64_t until) {
        // Steps of one millisecond give each call its exact time; a larger step would stamp it
        // with the end of the step. The target is absolute, so a second call goes on from where
        // the first stopped.
        while (clock.nowMs() < until) {
            clock.advance(1);
            // Only calls past this index are new. The player's list is not emptied between plays,
            // so its size is taken afresh before each run of the scheduler.
            std::size_t before = player.calls.size();
            scheduler.runDue();
            for (std::size_t i = before; i < player.calls.size(); ++i)
                played.push_back({clock.nowMs(), player.calls[i]});
        }
    }
    /// A new play started at time 0, with nothing noted yet.
    std::unique_ptr<Conductor> startPlay(platform::IRandom& random) {
        // The clock goes back before the conductor is made, so its times count from 0 in each case
        // of a loop. The caller must keep the returned conductor while the clock runs.
        clock.set(0);
        played.clear();
        auto conductor = std::make_unique<Conductor>(player, "world", scheduler, random);
        conductor->start();
        return conductor;
    }
    std::vector<std::int64_t> times() const {
        std::vector<std::int64_t> result;
        for (const Played& p : played)
            result.push_back(p.at);
        return result;
    }
};

// Ids are the word "conductor" followed by a decimal number. The prefix has nine characters, so
// "conductor12" gives 12.
std::uint32_t idNumber(const std::string& id) {
    EXPECT_EQ(id.rfind("conductor", 0), 0u) << id;
    return static_cast<std::uint32_t>(std::stoul(id.substr(9)));
}

bool isVoice(const SoundAsset& sound) {
    auto in = [&](const auto& group) {
        return std::find(group.begin(), group.end(), sound) != group.end();
    };
    return in(SoundMap::KIVO_BARK_SOUNDS) || in(SoundMap::KIVO_GROWL_SOUNDS) ||
           in(SoundMap::KIVO_PANT_SOUNDS) || in(SoundMap::KIVO_PLAY_SOUNDS);
}

} // namespace

// The expected delays lie between 750 and 2250 ms but are not spread evenly: a draw of 0.5 gives
// 1500, a quarter to either side moves it by less than 190 ms, and the ends by 750.
TEST_F(ConductorTest, TheFirstVoiceComesAfterADispersedDelayAndTheDrawPicksKindAndSound) {
    // One draw value for every draw: first delay, kind, sound in the group.
    struct Case {
        double r;
        std::int64_t firstAt;
        SoundAsset sound;
    };
    // The draw just under 1 is the upper edge: it must still pick the last kind and a sound inside
    // its group, not one past the end.
    const std::vector<Case> cases{
        {0.0, 750, SoundMap::kivo_bark01},           {0.25, 1313, SoundMap::kivo_growl02},
        {0.5, 1500, SoundMap::kivo_pant04},          {0.75, 1688, SoundMap::kivo_play03},
        {0.9999999999, 2250, SoundMap::kivo_play03},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.r);
        platform::ScriptedRandom random({c.r});
        auto conductor = startPlay(random);
        // Stopping one millisecond short and then going on by one pins the voice to its exact
        // millisecond.
        runUntil(c.firstAt - 1);
        EXPECT_TRUE(played.empty());
        runUntil(c.firstAt);
        ASSERT_EQ(played.size(), 1u);
        EXPECT_EQ(played[0].call.kind, Call::Kind::PlayFX);
        EXPECT_EQ(played[0].call.component, "world");
        EXPECT_EQ(played[0].call.sound, c.sound);
        EXPECT_EQ(played[0].call.loops, 0);
    }
}

TEST_F(ConductorTest, LaterAttemptsComeEveryFourToSixSecondsAndNoTwoVoicesWithinFive) {
    struct Case {
        double r;
        std::vector<std::int64_t> voices;
    };
    // r = 0: attempts at 750, 4750, 8750, 12750, 16750; the ones 4 s after a voice are silent.
    // r near 1: attempts every 6 s from 2250, each far enough from the last.
    const std::vector<Case> cases{
        {0.0, {750, 8750, 16750}},
        {0.9999999999, {2250, 8250, 14250}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.r);
        platform::ScriptedRandom random({c.r});
        auto conductor = startPlay(random);
        // With r = 0 the attempt at 4750 is 4000 ms after the voice at 750 and is dropped; the one
        // at 8750 is 8000 ms after it and sounds. Both series have their next attempt after 20000,
        // which ends the lists at three.
        runUntil(20000);
        EXPECT_EQ(times(), c.voices);
    }
}

TEST_F(ConductorTest, WithASeededSourceVoicesKeepTheirPaceOverALongPlay) {
    for (std::uint64_t seed : {1u, 2u, 3u, 42u, 2027u}) {
        SCOPED_TRACE(seed);
        platform::SeededRandom random(seed);
        auto conductor = startPlay(random);
        runUntil(120000);
        // Ten is certain from the bounds below: the first voice comes by 2250 and nine gaps under
        // 12000 end before 110250, inside the 120000 ms run.
        ASSERT_GE(played.size(), 10u);
        EXPECT_GE(played[0].at, 750);
        EXPECT_LE(played[0].at, 2250);
        for (std::size_t i = 0; i < played.size(); ++i) {
            EXPECT_TRUE(isVoice(played[i].call.sound)) << played[i].call.sound.name();
            if (i == 0)
                continue;
            std::int64_t gap = played[i].at - played[i - 1].at;
            EXPECT_GT(gap, 5000);
            // A silent attempt is followed by another one at most 6 s later.
            EXPECT_LT(gap, 12000);
            // Consecutive numbers show that a silent attempt uses up no id.
            EXPECT_EQ(idNumber(played[i].call.id), idNumber(played[i - 1].call.id) + 1);
        }
    }
}

TEST_F(ConductorTest, ExplosionsWithinFiftyMillisecondsMakeOneSound) {
    struct Case {
        std::vector<std::int64_t> blasts;
        std::size_t sounds;
    };
    // The limit is inclusive: 50 ms apart is still one sound, 51 makes two. In the last case the
    // blasts at 20 and 40 are dropped without moving the window, so 60 sounds, being 60 ms after
    // the first, and 80 is dropped again.
    const std::vector<Case> cases{
        {{0, 30}, 1}, {{0, 50}, 1}, {{0, 51}, 2}, {{0, 60}, 2}, {{0, 20, 40, 60, 80}, 2},
    };
    for (const Case& c : cases) {
        player.calls.clear();
        platform::SeededRandom random(1);
        // A new conductor for each case starts without a last explosion, which matters because the
        // clock is set back to 1000.
        Conductor conductor(player, "world", scheduler, random);
        for (std::int64_t t : c.blasts) {
            clock.set(static_cast<double>(1000 + t));
            conductor.explode();
        }
        EXPECT_EQ(player.calls.size(), c.sounds) << c.blasts.back();
        for (const Call& call : player.calls) {
            EXPECT_EQ(call.kind, Call::Kind::PlayFX);
            EXPECT_EQ(call.sound, SoundMap::explode);
            EXPECT_EQ(call.loops, 0);
        }
    }
}

TEST_F(ConductorTest, ADroppedDogSoundDoesNotPushTheNextOneBack) {
    platform::ScriptedRandom random({0.0});
    Conductor conductor(player, "world", scheduler, random);
    clock.set(10000);
    conductor.kivoBark();
    clock.set(14000);
    conductor.kivoGrowl();
    clock.set(15000);
    conductor.kivoPlay();
    // At 15000 exactly 5000 ms have passed since the bark, which is still too soon; one
    // millisecond more is enough. Had the dropped growl or play counted, the pant at 15001 would
    // be dropped too.
    clock.set(15001);
    conductor.kivoPant();
    ASSERT_EQ(player.calls.size(), 2u);
    EXPECT_EQ(player.calls[0].sound, SoundMap::kivo_bark01);
    EXPECT_EQ(player.calls[1].sound, SoundMap::kivo_pant01);
}

TEST_F(ConductorTest, TheAmbienceLoopsWithoutEndAndAnUnknownKeyIsSilent) {
    platform::SeededRandom random(1);
    Conductor conductor(player, "world", scheduler, random);
    conductor.playBackgroundMusic("Fire");
    // Keys are matched with their case, so "lava" is as unknown as "Fire".
    conductor.playBackgroundMusic("lava");
    EXPECT_TRUE(player.calls.empty());
    conductor.playBackgroundMusic("Lava");
    ASSERT_EQ(player.calls.size(), 1u);
    EXPECT_EQ(player.calls[0].kind, Call::Kind::PlayMusic);
    EXPECT_EQ(player.calls[0].component, "world");
    EXPECT_EQ(player.calls[0].sound, SoundMap::bk_lava);
    EXPECT_EQ(player.calls[0].loops, -1);
}

TEST_F(ConductorTest, IdsContinueAcrossPlays) {
    platform::SeededRandom random(1);
    auto first = std::make_unique<Conductor>(player, "world", scheduler, random);
    first->playBackgroundMusic("Wind");
    clock.set(100);
    first->explode();
    first.reset();
    Conductor second(player, "world", scheduler, random);
    // The clock still stands at 100, the time of the first conductor's blast, yet this one sounds:
    // the explosion window belongs to each conductor, while the id count is shared.
    second.explode();
    ASSERT_EQ(player.calls.size(), 3u);
    std::uint32_t n = idNumber(player.calls[0].id);
    EXPECT_EQ(idNumber(player.calls[1].id), n + 1);
    EXPECT_EQ(idNumber(player.calls[2].id), n + 2);
}

TEST_F(ConductorTest, OnlyTheFirstStartCountsAndAStoppedConductorStaysQuiet) {
    platform::ScriptedRandom random({0.0});
    Conductor twice(player, "world", scheduler, random);
    twice.start();
    twice.start();
    runUntil(1000);
    EXPECT_EQ(times(), std::vector<std::int64_t>{750}) << "a second start makes no second timer";

    twice.stop();
    // A stop is final. If this start took effect, with r = 0 a further voice would show well
    // before 30000.
    twice.start();
    runUntil(30000);
    EXPECT_EQ(times(), std::vector<std::int64_t>{750});
}

TEST_F(ConductorTest, NoVoiceIsAskedForWhileThePlayerHoldsAllSound) {
    // r = 0: attempts at 750, 4750, 8750, 12750; the one at 8750 falls in the hold.
    platform::ScriptedRandom random({0.0});
    Conductor conductor(player, "world", scheduler, random);
    conductor.start();
    runUntil(1000);
    player.pauseSound();
    runUntil(9000);
    player.unpauseSound();
    runUntil(13000);
    // The attempt at 8750 must not count as a voice, or the one at 12750 would come only 4 s after
    // it and be dropped.
    EXPECT_EQ(times(), (std::vector<std::int64_t>{750, 12750}));
}

TEST(ConductorWithPlayer, AReturnFromTheBackgroundBringsNoBurstButAPausedPlayStillSpeaks) {
    platform::ManualClock clock;
    platform::Scheduler scheduler{clock};
    platform::FakeAudioBackend audio{scheduler};
    platform::EventDispatcher shared;
    mobile::SoundPlayer player{audio, shared,
                               mobile::SoundSettings{[] { return true; }, [] { return true; }}};
    platform::SeededRandom random(5);
    Conductor conductor(player, "world", scheduler, random);
    conductor.start();
    platform::stepFor(scheduler, clock, 20000);

    // The play is paused: its voices go on, silently, and still count.
    player.setComponentMuteFlag("world", true);
    // Emptied so that only plays begun under the mute are counted.
    audio.clearCalls();
    platform::stepFor(scheduler, clock, 20000);
    int silentVoices = 0;
    for (const auto& call : audio.calls())
        if (call.kind == platform::FakeAudioBackend::Call::Kind::Play) {
            EXPECT_EQ(call.volume, 0);
            ++silentVoices;
        }
    EXPECT_GE(silentVoices, 2);

    // The app goes to the background for a minute, then sound resumes.
    player.pauseSound();
    // Attempts 4 to 6 s apart make ten or more in this minute; if they queued up, they would all
    // sound together on the return.
    platform::stepFor(scheduler, clock, 60000);
    EXPECT_LE(player.fxChannelCount(), 1u) << "only a voice cut off by the pause may wait";
    audio.clearCalls();
    player.unpauseSound();
    EXPECT_LE(audio.calls().size(), 1u);
}
