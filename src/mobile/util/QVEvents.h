/*
 * Gives screens one static entry point for reporting, so they need not know which services receive
 * an event. Its name constants are also used by FlurryStats for the events both classes share,
 * which keeps the name the same in analytics and statistics.
 */
#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace mobile {

/// What every screen reports: each call writes a debug line, sends the analytics event(s) and,
/// except for views, adds a usage-statistics record, in that order.
class QVEvents {
public:
    // A prefix, not a whole name: view("Menu") reports "View: Menu", so the trailing space counts.
    // The next two are joined the same way.
    static constexpr const char* EV_VIEW = "View: ";
    static constexpr const char* EV_DEBUG = "debug: ";
    static constexpr const char* EV_CLICK = "Click ";
    // From here on the constants are complete event names; changing one changes it in analytics
    // and in the statistics together.
    static constexpr const char* EV_PLAY_START_EVENT = "Game Play Start Event";
    static constexpr const char* EV_PLAY_END_EVENT = "Game Play End Event";
    static constexpr const char* EV_REPLAY_BUTTON_EVENT = "Replay Button Event";
    static constexpr const char* EV_RATE_BUTTON_EVENT = "Rate Button Event";
    static constexpr const char* EV_PAUSE_EVENT = "Pause Scene Count Event";
    static constexpr const char* EV_HINT = "Hint Event";

    // Null parameters, the default, send the event without any.
    static void view(const std::string& name, const nlohmann::json& params = nullptr);
    static void click(const std::string& name, const nlohmann::json& params = nullptr);
    static void debug(const std::string& text, const nlohmann::json& params = nullptr);
    static void replayButton(const std::string& level);
    static void hintButton(const std::string& level);
    static void rateButton();
    static void levelStart(const std::string& level);
    // The stars are expected on a scale of three, because they are turned into a percentage on
    // that basis.
    static void levelEnd(const std::string& level, unsigned score, unsigned stars, unsigned seconds,
                         bool isFinal);
    static void playStart();
    static void playEnd();
    static void pause(const std::string& level);
    static bool FlurryState();
};

} // namespace mobile
