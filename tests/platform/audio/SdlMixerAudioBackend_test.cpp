/*
 * Runs SdlMixerAudioBackend with capture on, so that real mixing keeps step with a ManualClock and
 * the sound can be measured. The fixture writes its own WAV files to a temporary folder; its
 * advance moves the clock, mixes up to that time and then polls, which is when completions arrive.
 * Loudness is read as RMS over time windows that mostly keep a buffer's length away from starts
 * and stops. The fallback test stands apart: it opens a backend without capture under a driver
 * name that does not exist.
 */
#include "platform/audio/SdlMixerAudioBackend.h"
#include "platform/core/Scheduler.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <thread>

using namespace platform;
namespace fs = std::filesystem;

namespace {

// WAV numbers are little-endian. Writing the low byte first by hand keeps the file the same
// whatever the host's byte order.
void put16(std::ofstream& out, std::uint16_t v) {
    out.put(char(v & 0xff)).put(char(v >> 8));
}
void put32(std::ofstream& out, std::uint32_t v) {
    put16(out, std::uint16_t(v & 0xffff));
    put16(out, std::uint16_t(v >> 16));
}

/// A mono 16-bit tone at 44.1 kHz, as short as a test can bear to wait for.
void writeTone(const fs::path& path, int ms) {
    const std::uint32_t rate = 44100;
    // 120 ms gives 44100 * 120 / 1000 = 5292 frames. The product is held in 32 bits, so ms has to
    // stay below about 97,000.
    const std::uint32_t frames = rate * ms / 1000;
    std::ofstream out(path, std::ios::binary);
    out.write("RIFF", 4);
    // The RIFF size counts the bytes after itself: 36 of header and two per frame, so 10620 for
    // 5292 frames.
    put32(out, 36 + frames * 2);
    out.write("WAVEfmt ", 8);
    // The 16 bytes of the format chunk follow in fixed order: PCM, one channel, frame rate, bytes
    // per second, bytes per frame, bits per sample.
    put32(out, 16);
    put16(out, 1);
    put16(out, 1);
    put32(out, rate);
    put32(out, rate * 2);
    put16(out, 2);
    put16(out, 16);
    out.write("data", 4);
    put32(out, frames * 2);
    // A step of 0.06 radians per frame is about 421 Hz. Negative samples go through int16_t first,
    // because converting a negative double straight to an unsigned type is undefined.
    for (std::uint32_t i = 0; i < frames; ++i)
        put16(out, std::uint16_t(std::int16_t(8000 * std::sin(i * 0.06))));
}

/// The backend on its capture: the real mixer, run only as far as the manual clock has gone.
struct MixerAudio : testing::Test {
    // The clock count in the name gives each fixture its own folder, so TearDown can delete it
    // whole.
    fs::path dir = fs::temp_directory_path() /
                   ("gorvix_capture_" +
                    std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
    ManualClock clock;
    Scheduler scheduler{clock};
    std::unique_ptr<SdlMixerAudioBackend> audio;
    // Borrowed from audio, which owns it, so it must not be used once audio is reset.
    AudioCapture* capture = nullptr;
    std::vector<ChannelHandle> completed;
    std::vector<std::thread::id> threads;

    /// The tone's level: a sine of amplitude 8000 in full scale.
    static constexpr double TONE = 8000 / std::numbers::sqrt2 / 32768;

    void SetUp() override {
        fs::create_directories(dir);
        writeTone(dir / "short.wav", 120);
        writeTone(dir / "long.wav", 3000);
        SdlMixerAudioBackend::Options options;
        options.capture = true;
        audio = std::make_unique<SdlMixerAudioBackend>(scheduler, dir, options);
        capture = audio->capture();
        ASSERT_NE(capture, nullptr);
        audio->addEventListener(AudioEvent::SOUND_COMPLETE, [this](Event& e) {
            completed.push_back(static_cast<AudioEvent&>(e).channel());
            threads.push_back(std::this_thread::get_id());
        });
    }
    void TearDown() override {
        // The backend was given this folder to load from, so it goes before the folder is deleted.
        audio.reset();
        fs::remove_all(dir);
    }
    // The order counts: the capture mixes up to the new clock time, and only then can poll report
    // the plays that ended in this step. A failed ASSERT leaves this function, not the test that
    // called it.
    void advance(double ms) {
        clock.advance(ms);
        ASSERT_TRUE(capture->advanceTo(clock.nowMs()));
        audio->poll();
    }
    /// The mixer runs only as far as the clock goes: move it on, polling as the loop would.
    bool pollUntil(const std::function<bool()>& done) {
        // At most 600 steps of 10 ms, so a completion that never comes gives false after six
        // seconds of clock time and not a hang.
        for (int i = 0; i < 600 && !done(); ++i)
            advance(10);
        return done();
    }
};

} // namespace

TEST_F(MixerAudio, OpensEnoughChannelsAndDecodesEachAssetOnce) {
    EXPECT_GE(audio->channelCount(), IAudioBackend::MIN_CHANNELS);
    SoundPtr sound = audio->load("short.wav");
    ASSERT_NE(sound, nullptr);
    EXPECT_NEAR(sound->lengthMs(), 120, 1);
    EXPECT_EQ(audio->load("short.wav"), sound);
    EXPECT_EQ(audio->load("missing.wav"), nullptr);
}

TEST_F(MixerAudio, AShortSoundCompletesOnTheMainThreadWhenTheClockHasMixedItToItsEnd) {
    auto channel = audio->play(audio->load("short.wav"), 0, 0, 1);
    ASSERT_TRUE(channel.has_value());
    advance(100);
    EXPECT_TRUE(completed.empty()) << "20 ms are still to play";
    EXPECT_TRUE(audio->isPlaying(*channel));
    advance(100);
    // An ASSERT, because threads[0] is read next and would not exist without a completion.
    ASSERT_EQ(completed, std::vector<ChannelHandle>{*channel});
    // The mixer may notice an end on its own audio thread, but listeners have to run on the thread
    // that polls.
    EXPECT_EQ(threads[0], std::this_thread::get_id());
    EXPECT_FALSE(audio->isPlaying(*channel));
    EXPECT_GT(capture->rms("short.wav", 0, 100), TONE * 0.9);
}

TEST_F(MixerAudio, AHaltedChannelSendsNoCompletion) {
    // Endless, so nothing but the stop can end this play.
    auto halted = audio->play(audio->load("long.wav"), 0, -1, 1);
    ASSERT_TRUE(halted.has_value());
    audio->stop(*halted);
    // The mixer fires its finished callback for the halt; the short play that follows completes
    // later, so anything from the halt would come first.
    auto next = audio->play(audio->load("short.wav"), 0, 0, 1);
    ASSERT_TRUE(next.has_value());
    ASSERT_TRUE(pollUntil([&] { return !completed.empty(); }));
    // One more poll gives a late report of the halted play the chance to show up.
    audio->poll();
    EXPECT_EQ(completed, std::vector<ChannelHandle>{*next});
}

TEST_F(MixerAudio, AStartPositionIsAlignedAndTheClockGivesThePosition) {
    // At 44.1 frames per millisecond this is 130095.441 frames. Dropping the fraction leaves
    // exactly 2950 ms, and the tolerance below is tight enough to notice the lost 0.01.
    auto channel = audio->play(audio->load("long.wav"), 2950.01, 0, 1);
    ASSERT_TRUE(channel.has_value());
    // 2950.01 ms falls inside frame 130095; the play starts at that frame's beginning.
    EXPECT_NEAR(audio->position(*channel), 130095 * 1000.0 / 44100, 1e-9);
    // Only the clock moves here and nothing is mixed, yet the position goes on by 20 ms.
    clock.advance(20);
    EXPECT_NEAR(audio->position(*channel), 130095 * 1000.0 / 44100 + 20, 1e-9);
    ASSERT_TRUE(pollUntil([&] { return !completed.empty(); })) << "only 50 ms were left to play";
    EXPECT_TRUE(std::isnan(audio->position(*channel)));
}

TEST_F(MixerAudio, AStartPastTheEndStillCompletes) {
    // The sound lasts only 120 ms. The play is still accepted and still completes, so code waiting
    // for its end does not wait forever.
    auto channel = audio->play(audio->load("short.wav"), 5000, 0, 1);
    ASSERT_TRUE(channel.has_value());
    EXPECT_TRUE(pollUntil([&] { return !completed.empty(); }));
}

TEST(MixerAudioFallback, WithoutAWorkingDeviceItPlaysOnTheDummyDriver) {
    const char* before = std::getenv("SDL_AUDIODRIVER");
    // Copied at once, since setenv may invalidate the pointer from getenv. The pointer itself is
    // kept to tell an unset variable from an empty one.
    std::string saved = before ? before : "";
    setenv("SDL_AUDIODRIVER", "gorvix-no-such-driver", 1);
    ManualClock clock;
    Scheduler scheduler{clock};
    {
        SdlMixerAudioBackend audio(scheduler, fs::temp_directory_path());
        EXPECT_TRUE(audio.isOpen());
        EXPECT_STREQ(SDL_GetCurrentAudioDriver(), "dummy");
    }
    // Clears a driver chosen through the hint, so that later tests in this process do not inherit
    // it.
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (before)
        setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    else
        unsetenv("SDL_AUDIODRIVER");
}

TEST_F(MixerAudio, APlayIsHeardFromWhenItStartsAtItsVolumeUntilItIsStopped) {
    // On the clock: silence to 200 ms, full volume to 700, half volume to 1200, then silence to
    // 1700.
    advance(200);
    auto channel = audio->play(audio->load("long.wav"), 0, 0, 1);
    ASSERT_TRUE(channel.has_value());
    advance(500);
    audio->setVolume(*channel, 0.5);
    advance(500);
    audio->stop(*channel);
    advance(500);

    // The windows stay one buffer away from each change, where a mixed block may hold sound from
    // both sides of it.
    double buffer = capture->bufferMs();
    EXPECT_EQ(capture->rms(0, 200 - buffer), 0.0) << "nothing before the play";
    EXPECT_NEAR(capture->rms(200 + buffer, 700 - buffer), TONE, TONE * 0.02);
    // Given a name, rms measures that asset alone. With one play running it has to match the whole
    // mix.
    EXPECT_NEAR(capture->rms("long.wav", 200 + buffer, 700 - buffer), TONE, TONE * 0.02);
    EXPECT_NEAR(capture->rms(700 + buffer, 1200 - buffer), TONE / 2, TONE * 0.02)
        << "half the volume";
    EXPECT_EQ(capture->rms(1200 + buffer, 1700), 0.0) << "silence once stopped";
    EXPECT_EQ(capture->rms("short.wav", 0, 1700), 0.0);
    EXPECT_EQ(capture->heard(200, 1200), std::vector<std::string>{"long.wav"});
    // The capture may end up to one buffer behind the clock.
    EXPECT_GE(capture->endMs(), 1700 - buffer);
}

namespace {
/// Six seconds of a 440 Hz sine at a quarter of full scale, long enough to be streamed.
const fs::path LONG_TONE = fs::path(GORVIX_FIXTURES) / "audio" / "tone6s.ogg";
// About 0.177.
constexpr double LONG_TONE_RMS = 0.25 / std::numbers::sqrt2;
} // namespace

TEST_F(MixerAudio, ALongSoundStreamsFromItsStartRepeatsFromThereAndCompletesAtItsEnd) {
    SoundPtr sound = audio->load(LONG_TONE.string());
    ASSERT_NE(sound, nullptr);
    EXPECT_NEAR(sound->lengthMs(), 6000, 1);
    auto channel = audio->play(sound, 5000, 1, 1);
    ASSERT_TRUE(channel.has_value());
    // Each pass runs from 5000 to 6000, so 1500 ms is the middle of the second one. One repeat
    // puts the end at 2000 ms: the next steps stop at 1900, just before it, and at 2100, just
    // after.
    advance(1500);
    EXPECT_NEAR(audio->position(*channel), 5500, 1) << "the second pass, from the start position";
    advance(400);
    EXPECT_TRUE(completed.empty());
    advance(200);
    EXPECT_EQ(completed, std::vector<ChannelHandle>{*channel}) << "two passes of one second";
    advance(300);

    double buffer = capture->bufferMs();
    EXPECT_NEAR(capture->rms(buffer, 1900), LONG_TONE_RMS, LONG_TONE_RMS * 0.05);
    EXPECT_EQ(capture->rms(2000 + 2 * buffer, 2400), 0.0) << "nothing after the end";
}

TEST_F(MixerAudio, AStoppedStreamIsSilentAtOnceAndSendsNoCompletion) {
    auto channel = audio->play(audio->load(LONG_TONE.string()), 0, -1, 0.5);
    ASSERT_TRUE(channel.has_value());
    advance(500);
    audio->stop(*channel);
    // Longer than a whole six-second pass, so a stream that kept running would be heard or would
    // reach its end.
    advance(7000);
    EXPECT_TRUE(completed.empty());
    double buffer = capture->bufferMs();
    // Volume 0.5 halves the level, while the tolerance is still taken from the full one.
    EXPECT_NEAR(capture->rms(buffer, 500 - buffer), LONG_TONE_RMS / 2, LONG_TONE_RMS * 0.05);
    EXPECT_EQ(capture->rms(500 + buffer, 7500), 0.0);
}

TEST_F(MixerAudio, SoundsAreFreedWhenNothingHoldsThemButRecentShortOnesAreKept) {
    // The SoundPtr from load is a temporary, so after this statement the sound lives on only if
    // the backend keeps it.
    std::weak_ptr<const Sound> longOne = audio->load(LONG_TONE.string());
    std::weak_ptr<const Sound> shortOne = audio->load("short.wav");
    EXPECT_TRUE(longOne.expired()) << "nobody held the long sound";
    EXPECT_FALSE(shortOne.expired()) << "a short one is kept for its next play";
    EXPECT_EQ(audio->load("short.wav"), shortOne.lock());

    SoundPtr held = audio->load(LONG_TONE.string());
    // The first copy is gone, so the weak pointer is set to watch the newly loaded one.
    longOne = held;
    auto channel = audio->play(held, 0, 0, 1);
    ASSERT_TRUE(channel.has_value());
    held.reset();
    EXPECT_FALSE(longOne.expired()) << "its play holds it";
    EXPECT_EQ(audio->load(LONG_TONE.string()), longOne.lock()) << "and it is shared";
    audio->stop(*channel);
    // No poll comes between, so the stop itself has to let go of the sound.
    EXPECT_TRUE(longOne.expired()) << "freed with its last play";
}
