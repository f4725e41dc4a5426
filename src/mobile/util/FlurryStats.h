/*
 * Declares a purely static front to the analytics client, so callers need no instance and share
 * one state. The expected order is setClient(), then init() with a key, then events; events logged
 * earlier are lost, not queued. Some event names live here and the others in QVEvents, whose
 * methods call into this class.
 */
#pragma once

#include "platform/native/IAnalyticsClient.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace mobile {

/// The wrapper around the outside analytics service's client. It starts once; without a
/// supported client every event is dropped.
class FlurryStats {
public:
    static constexpr const char* EV_START_APP = "Start App";
    static constexpr const char* EV_RESUME_APP = "Resume App";
    static constexpr const char* EV_BACKGROUND_APP = "Move to Background";
    static constexpr const char* EV_STARS_COUNT_EVENT = "Stars Count Event";
    static constexpr const char* EV_TOTAL_SCORE_EVENT = "Total Score Event";
    static constexpr const char* EV_LEVEL_STARTED_EVENT = "Level Started Event";
    static constexpr const char* EV_LEVEL_COMPLETED_EVENT = "Level Completed Event";
    // Handed to the client in seconds, 600 being ten minutes, before the session starts.
    static constexpr int SESSION_CONTINUE_SECONDS = 600;

    /// Where the client is looked up; the application sets it before start-up.
    static void setClient(platform::IAnalyticsClient* client) { s_client = client; }
    // Ignored once a non-empty key has been taken; an empty or absent key leaves a later call free
    // to start.
    static void init(const std::optional<std::string>& key);
    // True only after a session has started without an exception, not merely when a key or client
    // is set.
    static bool isInited() { return s_flurry != nullptr; }
    static void log(const std::string& name, const nlohmann::json& params = nullptr);

    static void resumeApp();
    static void backgroundApp();
    static void replayButton(const std::string& level);
    static void hintButton(const std::string& level);
    static void rateButton();
    static void pause(const std::string& level);
    static void levelStart(const std::string& level);
    static void levelEnd(const std::string& level, unsigned score, unsigned stars,
                         unsigned seconds);
    static void playStart();
    static void playEnd();

    // Forgets the client as well as the key, so setClient() must be called again before the next
    // init().
    static void reset();

private:
    static platform::IAnalyticsClient* s_client;
    // Null while analytics is off; otherwise the same object as s_client. Neither pointer owns the
    // client, which must stay alive while events can be sent.
    static platform::IAnalyticsClient* s_flurry;
    static std::optional<std::string> s_id;
};

} // namespace mobile
