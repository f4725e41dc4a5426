// The program's start as a player sees it: in a real (offscreen) window, the first screen is
// drawn and shown before the work it does not need to be seen is done.
#include "games/gorvix/views/MainMenuView.h"
#include "support/doubles/FakeAudioBackend.h"
#include "support/AppBed.h"

#include <gtest/gtest.h>

#include <map>

namespace {
/// The fake backend, noting how many frames the window had shown when each sound was decoded.
class DecodeTimes : public platform::IAudioBackend {
public:
    DecodeTimes(platform::Scheduler& scheduler, const platform::Runtime& runtime)
        : fake(scheduler), m_runtime(runtime) {}
    platform::SoundPtr load(const std::string& asset) override {
        shownAtDecode.try_emplace(asset, m_runtime.framesPresented());
        return fake.load(asset);
    }
    std::optional<platform::ChannelHandle> play(const platform::SoundPtr& sound, double startMs,
                                                int loops, double volume) override {
        return fake.play(sound, startMs, loops, volume);
    }
    double position(platform::ChannelHandle c) const override { return fake.position(c); }
    void stop(platform::ChannelHandle c) override { fake.stop(c); }
    void setVolume(platform::ChannelHandle c, double v) override { fake.setVolume(c, v); }
    bool isPlaying(platform::ChannelHandle c) const override { return fake.isPlaying(c); }
    void poll() override { fake.poll(); }

    std::map<std::string, std::uint64_t> shownAtDecode;
    platform::FakeAudioBackend fake;

private:
    const platform::Runtime& m_runtime;
};
} // namespace

TEST(FirstFrame, TheMainMenuIsOnScreenBeforeItsMusicIsDecoded) {
    DecodeTimes* audio = nullptr;
    testsupport::AppBedOptions options;
    options.headless = false;
    options.audio = [&audio](platform::Runtime& runtime) {
        auto backend = std::make_unique<DecodeTimes>(runtime.scheduler(), runtime);
        audio = backend.get();
        return backend;
    };
    testsupport::AppBed bed(std::move(options));
    ASSERT_NE(bed.runtime->renderer(), nullptr);

    EXPECT_NE(bed.activeAs<gorvix::MainMenuView>(), nullptr);
    ASSERT_EQ(audio->shownAtDecode.count("sounds/theme.ogg"), 1u);
    EXPECT_GE(audio->shownAtDecode["sounds/theme.ogg"], 1u);
    bool themePlaying = false;
    for (const auto& p : audio->fake.playing())
        themePlaying = themePlaying || (p.sound && p.sound->asset() == "sounds/theme.ogg");
    EXPECT_TRUE(themePlaying);
}
