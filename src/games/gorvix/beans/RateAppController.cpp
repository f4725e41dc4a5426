/*
 * Decides at start-up whether a rating prompt is due, counts plays while it is, and opens the
 * prompt after enough of them. postConstruct sets m_ratePopupRequired from the stored version,
 * status and time; while it is false, plays are not counted and no prompt opens. What the next
 * start needs is kept in the rate store and flushed after each change.
 */
#include "games/gorvix/beans/RateAppController.h"

#include "mobile/events/ActionEvent.h"
#include "mobile/util/Device.h"

#include <cmath>
#include <limits>

namespace gorvix {

RateAppController::RateAppController(IGameData& gameData, platform::LocalStore& rateSo,
                                     const platform::IClock& clock,
                                     std::function<void()> openRatePopup)
    : m_gameData(gameData), m_rateSo(rateSo), m_clock(clock),
      m_openRatePopup(std::move(openRatePopup)) {}

int RateAppController::readInt(const char* key, int fallback) const {
    auto v = m_rateSo.get(key);
    if (!v || !v->is_number())
        return fallback;
    // The range is checked as a double because casting NaN or a value outside int is undefined. A
    // stored 2.9 passes and becomes 2.
    double d = v->get<double>();
    if (!std::isfinite(d) || d < std::numeric_limits<int>::min() ||
        d > std::numeric_limits<int>::max())
        return fallback;
    return static_cast<int>(d);
}

double RateAppController::readNumber(const char* key, double fallback) const {
    auto v = m_rateSo.get(key);
    return v && v->is_number() ? v->get<double>() : fallback;
}

// Integer parts 1, 2 and 0 give "1.2.0"; no parts give empty text.
std::string RateAppController::currentVersion() const {
    std::string text;
    for (auto part : m_gameData.version()) {
        if (!text.empty())
            text += ".";
        text += std::to_string(part);
    }
    return text;
}

void RateAppController::postConstruct() {
    double lastShown = readNumber(ID_LAST_SHOWN, 0);
    int status = readInt(ID_RATE_STATUS, RATE_REMIND_ME);
    auto stored = m_rateSo.get(ID_VERSION);
    bool sameVersion =
        stored && stored->is_string() && stored->get<std::string>() == currentVersion();
    double now = static_cast<double>(m_clock.epochMs());
    // A new version asks again whatever the earlier answer was, unless it was RATE_DONE. An empty
    // store has no version and reads as RATE_REMIND_ME, so the very first start also marks the
    // prompt as required.
    if (!sameVersion && status != RATE_DONE)
        markRatingRequired();
    else if (status == RATE_REMIND_ME && (lastShown == 0 || now - lastShown > MIN_INTERVAL))
        markRatingRequired();
}

void RateAppController::markRatingRequired() {
    m_ratePopupRequired = true;
    // Everything goes, the old status included, so plays count from 0 and a prompt left unanswered
    // later reads as RATE_REMIND_ME.
    for (const auto& key : m_rateSo.keys())
        m_rateSo.remove(key);
    m_rateSo.flush();
}

void RateAppController::bindHandlers(platform::EventDispatcher& shared) {
    m_handlers.emplace_back(
        shared, mobile::ActionEvent::RATE_APP_NEVER, [this](platform::Event&) { onNeverRate(); },
        1);
    m_handlers.emplace_back(
        shared, mobile::ActionEvent::RATE_APP_NOW, [this](platform::Event&) { onRateNow(); }, 1);
    m_handlers.emplace_back(
        shared, mobile::ActionEvent::RATE_APP_REMIND_ME, [this](platform::Event&) { onRemindMe(); },
        1);
}

void RateAppController::onGameViewAdded() {
    if (!m_ratePopupRequired)
        return;
    m_rateSo.set(ID_TIMES_PLAYED, readInt(ID_TIMES_PLAYED, 0) + 1);
    m_rateSo.flush();
}

bool RateAppController::showRateAppPopup() {
    if (mobile::Device::os() == mobile::Device::ANDROID)
        return false;
    if (!m_ratePopupRequired || readInt(ID_TIMES_PLAYED, 0) < SHOW_AFTER_PLAYS)
        return false;
    // Without a popup to open, answering true would leave the caller waiting for ever.
    if (!m_openRatePopup)
        return false;
    // Saved before the popup opens, so the showing is on record even if the app ends while it is
    // up. The version then matches at the next start, and without an answer the prompt waits until
    // more than MIN_INTERVAL has passed.
    m_rateSo.set(ID_VERSION, currentVersion());
    m_rateSo.set(ID_LAST_SHOWN, static_cast<double>(m_clock.epochMs()));
    m_rateSo.set(ID_TIMES_PLAYED, 0);
    m_rateSo.flush();
    m_ratePopupRequired = false;
    m_openRatePopup();
    return true;
}

void RateAppController::setStatus(int status) {
    // Flushed at once, because postConstruct decides by this answer at the next start.
    m_rateSo.set(ID_RATE_STATUS, status);
    m_rateSo.flush();
}

} // namespace gorvix
