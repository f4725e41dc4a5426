/*
 * Drives the sound of a play from a one-shot timer and from direct calls by the game. Each timer
 * event may pick one of four voices, and then arms the timer again with a new random delay. Voices
 * and explosions pass through separate time guards, so a blast never silences a voice or the
 * reverse.
 */
#include "games/gorvix/model/sound/Conductor.h"

#include "games/gorvix/data/SoundMap.h"
#include "mobile/gameEngines/sound/ISoundPlayer.h"
#include "platform/core/Random.h"
#include "platform/core/Scheduler.h"
#include "platform/core/Timer.h"

#include <cmath>

namespace gorvix {

std::uint32_t Conductor::s_id = 0;

Conductor::Conductor(mobile::ISoundPlayer& soundPlayer, std::string component,
                     platform::Scheduler& scheduler, platform::IRandom& random)
    : m_soundPlayer(soundPlayer), m_component(std::move(component)), m_scheduler(scheduler),
      m_random(random) {}

Conductor::~Conductor() = default;

void Conductor::start() {
    if (m_started)
        return;
    m_started = true;
    armTimer(getDispersedDelay(MIN_INTERMINENT_IVL));
}

void Conductor::stop() {
    // Started stays set: a conductor serves one play and is never started again.
    if (m_started)
        m_interminentTimer.reset();
}

void Conductor::armTimer(double delayMs) {
    // The timer is made on first use and runs once per arming, which lets every interval differ.
    // Its listener carries the timer's own address, so an event from a timer that stop() has
    // dropped does not match and is ignored.
    if (!m_interminentTimer) {
        m_interminentTimer = std::make_unique<platform::Timer>(m_scheduler, delayMs, 1);
        const platform::Timer* timer = m_interminentTimer.get();
        m_interminentTimer->addEventListener(
            platform::TimerEvent::TIMER,
            [this, timer](platform::Event&) { onInterminentTimer(timer); });
    }
    m_interminentTimer->reset();
    m_interminentTimer->setDelay(delayMs);
    m_interminentTimer->start();
}

void Conductor::onInterminentTimer(const platform::Timer* source) {
    if (source != m_interminentTimer.get())
        return;
    if (!m_soundPlayer.isSoundStopped()) {
        switch (m_random.nextInt(4)) {
        case 0:
            kivoBark();
            break;
        case 1:
            kivoGrowl();
            break;
        case 2:
            kivoPant();
            break;
        default:
            kivoPlay();
            break;
        }
    }
    // Rearming happens even when no voice was asked for. The delay is 3000 plus 1000 to 3000 ms,
    // so a tick after 4000 ms can still fall inside the 5000 ms guard and stay silent.
    armTimer(MIN_INTERMINENT_IVL + getDispersedDelay(STD_DISPERSION));
}

double Conductor::getDispersedDelay(double d) {
    // Multiplying u by its own size keeps the sign and pulls values towards the middle. A draw of
    // 0.75 gives u = 0.25 and v = 0.5625, so d = 4000 yields 2250 ms.
    double u = m_random.nextReal() - 0.5;
    double v = u * std::fabs(u) + 0.5;
    return v * d;
}

void Conductor::kivoBark() {
    playVoice(SoundMap::KIVO_BARK_SOUNDS);
}

void Conductor::kivoPlay() {
    playVoice(SoundMap::KIVO_PLAY_SOUNDS);
}

void Conductor::kivoGrowl() {
    playVoice(SoundMap::KIVO_GROWL_SOUNDS);
}

void Conductor::kivoPant() {
    playVoice(SoundMap::KIVO_PANT_SOUNDS);
}

template <std::size_t N> void Conductor::playVoice(const std::array<mobile::SoundAsset, N>& group) {
    std::int64_t t = now();
    // All four kinds share this time stamp. After a voice at 1000 a request at 6000 is still
    // refused and one at 6001 plays; a refused request does not move the stamp.
    if (m_lastBark && !(*m_lastBark + MIN_BARK_IVL < static_cast<double>(t)))
        return;
    m_lastBark = t;
    std::size_t index = static_cast<std::size_t>(m_random.nextInt(static_cast<int>(N)));
    // An index outside the group falls back to its last sound.
    m_soundPlayer.playFX(m_component, nextId(), group[index < N ? index : N - 1], 0);
}

void Conductor::explode() {
    std::int64_t t = now();
    if (m_lastBoom && !(static_cast<double>(t - *m_lastBoom) > MIN_BOOM_IVL))
        return;
    m_lastBoom = t;
    m_soundPlayer.playFX(m_component, nextId(), SoundMap::explode, 0);
}

void Conductor::playBackgroundMusic(const std::string& key) {
    mobile::SoundAsset sound = SoundMap::getBackgroundSound(key);
    if (sound.empty())
        return;
    m_soundPlayer.playMusic(m_component, nextId(), sound, -1);
}

std::string Conductor::nextId() {
    return "conductor" + std::to_string(++s_id);
}

std::int64_t Conductor::now() const {
    return m_scheduler.now();
}

} // namespace gorvix
