/*
 * Fans each game event out to the debug log, the analytics wrapper and the usage statistics. The
 * calls are independent: analytics being off does not stop the statistics record. Most events
 * become a statistics action, while level start and end use its dedicated level calls. Nothing is
 * stored here, so the methods have no required order among themselves.
 */
#include "mobile/util/QVEvents.h"

#include "mobile/QVAppNetwork/QVStats.h"
#include "mobile/util/FlurryStats.h"
#include "platform/core/Log.h"

namespace mobile {

void QVEvents::view(const std::string& name, const nlohmann::json& params) {
    platform::Log::debug(EV_VIEW + name);
    FlurryStats::log(EV_VIEW + name, params);
}

// The parameters reach analytics only. The statistics record carries just the joined name, so
// click("Play") is recorded as "Click Play".
void QVEvents::click(const std::string& name, const nlohmann::json& params) {
    platform::Log::debug("click: " + name);
    FlurryStats::log(EV_CLICK + name, params);
    QVStats::action(EV_CLICK + name);
}

void QVEvents::debug(const std::string& text, const nlohmann::json& params) {
    platform::Log::debug(EV_DEBUG + text);
    FlurryStats::log(EV_DEBUG + text, params);
    // Analytics gets prefix and text joined into one name, but the statistics take the prefix as
    // the action and the text as its detail.
    QVStats::action(EV_DEBUG, text);
}

void QVEvents::replayButton(const std::string& level) {
    platform::Log::debug("replay: " + level);
    FlurryStats::replayButton(level);
    QVStats::action(EV_REPLAY_BUTTON_EVENT, level);
}

void QVEvents::hintButton(const std::string& level) {
    platform::Log::debug("hint: " + level);
    FlurryStats::hintButton(level);
    QVStats::action(EV_HINT, level);
}

void QVEvents::rateButton() {
    platform::Log::debug("rate");
    FlurryStats::rateButton();
    QVStats::action(EV_RATE_BUTTON_EVENT);
}

// The statistics are told through startLevel() rather than action(), pairing with finishLevel() in
// levelEnd().
void QVEvents::levelStart(const std::string& level) {
    platform::Log::debug("level start: " + level);
    FlurryStats::levelStart(level);
    QVStats::startLevel(level);
}

void QVEvents::levelEnd(const std::string& level, unsigned score, unsigned stars, unsigned seconds,
                        bool isFinal) {
    platform::Log::debug("level end: " + level + ", t = " + std::to_string(seconds) + " seconds");
    FlurryStats::levelEnd(level, score, stars, seconds);
    // Stars become a percentage of three: 1 gives 33, 2 gives 66, 3 gives 100. Multiplying first
    // matters, since in whole numbers 2 / 3 would already be 0. The final flag goes to the
    // statistics alone, and the play time is not passed to them.
    QVStats::finishLevel(level, static_cast<int>(score), static_cast<int>(stars * 100 / 3),
                         isFinal);
}

void QVEvents::playStart() {
    platform::Log::debug("play start");
    FlurryStats::playStart();
    QVStats::action(EV_PLAY_START_EVENT);
}

void QVEvents::playEnd() {
    platform::Log::debug("play end");
    FlurryStats::playEnd();
    QVStats::action(EV_PLAY_END_EVENT);
}

void QVEvents::pause(const std::string& level) {
    platform::Log::debug("pause: " + level);
    FlurryStats::pause(level);
    QVStats::action(EV_PAUSE_EVENT, level);
}

// Reports whether an analytics session is running; it says nothing about the usage statistics,
// which are written either way.
bool QVEvents::FlurryState() {
    return FlurryStats::isInited();
}

} // namespace mobile
