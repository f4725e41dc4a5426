#include "games/gorvix/data/SoundMap.h"
#include "mobile/gameEngines/sound/SoundPlayer.h"
#include "platform/audio/SdlMixerAudioBackend.h"
#include "platform/core/Scheduler.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

/// The packaged sounds when they are there; otherwise the small stand-in kept with the tests,
/// stored under the same catalogue file name.
fs::path assetsWith(const mobile::SoundAsset& sound) {
    fs::path packaged = GORVIX_SOURCE_ASSETS;
    if (fs::exists(packaged / sound.file()))
        return packaged;
    return fs::path(GORVIX_FIXTURES) / "audio";
}

} // namespace

TEST(SoundPlayerMixer, ACatalogueSoundPlaysThroughTheMixerToItsCompletion) {
    const mobile::SoundAsset& click = gorvix::SoundMap::click;
    platform::ManualClock clock;
    platform::Scheduler scheduler{clock};
    platform::SdlMixerAudioBackend audio{scheduler, assetsWith(click)};
    ASSERT_TRUE(audio.isOpen()) << "the dummy driver should always open";
    platform::EventDispatcher shared;
    mobile::SoundPlayer player{audio, shared,
                               mobile::SoundSettings{[] { return true; }, [] { return true; }}};
    int completions = 0;
    audio.addEventListener(platform::AudioEvent::SOUND_COMPLETE,
                           [&](platform::Event&) { ++completions; });

    player.playFX("components", "click", click, 0);
    ASSERT_EQ(player.fxChannelCount(), 1u) << "the click asset should decode";

    // The mixer plays in real time on its own thread; wait for it as the main loop would.
    for (int i = 0; i < 400 && player.fxChannelCount() != 0; ++i) {
        SDL_Delay(5);
        platform::stepFrame(scheduler, clock);
    }
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(player.fxChannelCount(), 0u) << "the finished sound's record is dropped";
}
