/*
 * Declares stateless makers of statistics records, each returning a new JSON object by value.
 * Parameters are told apart only by their place in the arrays, so changing an argument's position
 * there changes what the record says.
 */
#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace mobile {

/// Makes the statistics records in the service's wire names.
class StatsEventFactory {
public:
    static nlohmann::json action(const std::string& name,
                                 const std::optional<std::string>& arg = std::nullopt);
    static nlohmann::json startLevel(const std::string& levelId);
    static nlohmann::json finishLevel(const std::string& levelId, int score, int starsPercent,
                                      bool isFinal);
    static nlohmann::json overflow();
    static nlohmann::json offline(int sessions, int totalSeconds, int shortest, int longest);
    static nlohmann::json time(int seconds);
};

} // namespace mobile
