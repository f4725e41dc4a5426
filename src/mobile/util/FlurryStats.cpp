/*
 * Keeps one process-wide analytics session and funnels the game's events into it. The application
 * supplies a client, init() tries to start a session on it, and only success fills the pointer
 * that log() checks. The named event methods just build parameters and go through log(), so they
 * may be called at any time, before init() included. Exceptions derived from std::exception stop
 * here and do not reach the game.
 */
#include "mobile/util/FlurryStats.h"

#include "mobile/util/QVEvents.h"
#include "platform/core/Log.h"

namespace mobile {

platform::IAnalyticsClient* FlurryStats::s_client = nullptr;
platform::IAnalyticsClient* FlurryStats::s_flurry = nullptr;
std::optional<std::string> FlurryStats::s_id;

void FlurryStats::init(const std::optional<std::string>& key) {
    // A key already taken ends the call, even if the attempt made with it failed; only reset()
    // allows another start.
    if (s_id)
        return;
    // Without a key there is nothing to start a session with: analytics stays off, and the
    // key is not taken, so a later start with a real one still counts.
    if (!key || key->empty()) {
        s_flurry = nullptr;
        platform::Log::debug("Flurry off: no key");
        return;
    }
    // The key is stored before the client is tried, so an unsupported client or an exception still
    // uses up the one start.
    s_id = *key;
    try {
        if (s_client && s_client->isSupported()) {
            s_client->setSessionContinueSeconds(SESSION_CONTINUE_SECONDS);
            s_client->startSession(*s_id);
            // Sent straight to the client, because log() would drop it while the active pointer is
            // unset.
            s_client->logEvent(EV_START_APP);
            // Set last, so an exception in any step above leaves analytics off.
            s_flurry = s_client;
            return;
        }
    } catch (const std::exception&) {
    }
    s_flurry = nullptr;
    platform::Log::debug("Flurry not supported");
}

void FlurryStats::log(const std::string& name, const nlohmann::json& params) {
    if (!s_flurry)
        return;
    try {
        // Null is the default argument and means "no parameters", which picks the client's
        // overload without them.
        if (params.is_null())
            s_flurry->logEvent(name);
        else
            s_flurry->logEvent(name, params);
    } catch (const std::exception&) {
        // The analytics service never fails the game.
    }
}

void FlurryStats::resumeApp() {
    log(EV_RESUME_APP);
}
void FlurryStats::backgroundApp() {
    log(EV_BACKGROUND_APP);
}

void FlurryStats::replayButton(const std::string& level) {
    log(QVEvents::EV_REPLAY_BUTTON_EVENT, {{"level", level}});
}

void FlurryStats::hintButton(const std::string& level) {
    log(QVEvents::EV_HINT, {{"level", level}});
}

void FlurryStats::rateButton() {
    log(QVEvents::EV_RATE_BUTTON_EVENT);
}

void FlurryStats::pause(const std::string& level) {
    log(QVEvents::EV_PAUSE_EVENT, {{"level", level}});
}

void FlurryStats::levelStart(const std::string& level) {
    log(EV_LEVEL_STARTED_EVENT, {{"level", level}});
}

// One finished level makes three events: the full record, then stars and score separately, each
// with the level name. The play time goes only into the first.
void FlurryStats::levelEnd(const std::string& level, unsigned score, unsigned stars,
                           unsigned seconds) {
    log(EV_LEVEL_COMPLETED_EVENT,
        {{"level", level}, {"score", score}, {"stars", stars}, {"time", seconds}});
    log(EV_STARS_COUNT_EVENT, {{"level", level}, {"stars", stars}});
    log(EV_TOTAL_SCORE_EVENT, {{"level", level}, {"score", score}});
}

void FlurryStats::playStart() {
    log(QVEvents::EV_PLAY_START_EVENT);
}
void FlurryStats::playEnd() {
    log(QVEvents::EV_PLAY_END_EVENT);
}

void FlurryStats::reset() {
    s_client = nullptr;
    s_flurry = nullptr;
    s_id.reset();
}

} // namespace mobile
