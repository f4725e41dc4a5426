/*
 * Builds each statistics record as a fresh JSON object: an "event" name plus, where the event has
 * them, positional "str_params" and "int_params" arrays. No state is kept between calls. Only
 * offline and time fill in "time" themselves, while StatsValues::validRecord refuses a record that
 * lacks it.
 */
#include "mobile/QVAppNetwork/StatsEventFactory.h"

namespace mobile {

using nlohmann::json;

json StatsEventFactory::action(const std::string& name, const std::optional<std::string>& arg) {
    json params = json::array({name});
    // An absent argument adds no entry, not a null, because validRecord accepts only strings in
    // "str_params".
    if (arg)
        params.push_back(*arg);
    return {{"event", "action"}, {"str_params", params}};
}

json StatsEventFactory::startLevel(const std::string& levelId) {
    return {{"event", "start_level"}, {"str_params", json::array({levelId})}};
}

json StatsEventFactory::finishLevel(const std::string& levelId, int score, int starsPercent,
                                    bool isFinal) {
    json params = json::array({levelId});
    if (isFinal)
        params.push_back("final level");
    return {{"event", "finish_level"},
            {"str_params", params},
            {"int_params", json::array({score, starsPercent})}};
}

json StatsEventFactory::overflow() {
    return {{"event", "overflow"}};
}

json StatsEventFactory::offline(int sessions, int totalSeconds, int shortest, int longest) {
    return {{"event", "offline"},
            {"int_params", json::array({sessions, totalSeconds, shortest, longest})},
            {"time", 0}};
}

json StatsEventFactory::time(int seconds) {
    // The length goes in twice: time(60) gives "int_params" [60] and "time" 60.
    return {{"event", "time"}, {"int_params", json::array({seconds})}, {"time", seconds}};
}

} // namespace mobile
