#pragma once

#include "games/gorvix/model/sound/IConductor.h"
#include "mobile/gameEngines/sound/SoundAsset.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace mobile {
class ISoundPlayer;
}

namespace platform {
class IRandom;
class Scheduler;
class Timer;
} // namespace platform

namespace gorvix {

/// Gives a play its ambient sound: the background loop, a random voice of the dog at irregular
/// intervals (never two within 5 s), and explosions with a short guard so that a chain of blasts
/// in one moment is heard once. The world makes one for each play, starts it with the play and
/// stops it when the play ends.
///
/// While the sound player holds all sound (the app went to the background and the player has not
/// resumed yet) the voice timer asks for nothing: a voice requested then would only wait, and
/// every waiting voice would burst out at once on the return. Voices during an ordinary pause of
/// the play still go to the (muted) player and count for the 5 s rule.
class Conductor final : public IConductor {
public:
    static constexpr double MIN_BARK_IVL = 5000;
    static constexpr double MIN_INTERMINENT_IVL = 3000;
    static constexpr double STD_DISPERSION = 4000;
    static constexpr double MIN_BOOM_IVL = 50;

    Conductor(mobile::ISoundPlayer& soundPlayer, std::string component,
              platform::Scheduler& scheduler, platform::IRandom& random);
    ~Conductor() override;
    Conductor(const Conductor&) = delete;
    Conductor& operator=(const Conductor&) = delete;

    /// Only the first call starts the voice timer.
    void start();
    void stop();

    void kivoBark() override;
    void kivoPlay() override;
    void kivoGrowl() override;
    void kivoPant() override;
    void explode() override;
    void playBackgroundMusic(const std::string& key) override;

private:
    template <std::size_t N> void playVoice(const std::array<mobile::SoundAsset, N>& group);
    void onInterminentTimer(const platform::Timer* source);
    void armTimer(double delayMs);
    /// From a quarter to three quarters of `d`, denser towards the middle.
    double getDispersedDelay(double d);
    std::string nextId();
    std::int64_t now() const;

    /// Shared by every conductor of the run, so ids never repeat across plays.
    static std::uint32_t s_id;

    std::optional<std::int64_t> m_lastBoom;
    std::optional<std::int64_t> m_lastBark;
    std::unique_ptr<platform::Timer> m_interminentTimer;
    bool m_started = false;
    mobile::ISoundPlayer& m_soundPlayer;
    std::string m_component;
    platform::Scheduler& m_scheduler;
    platform::IRandom& m_random;
};

} // namespace gorvix
