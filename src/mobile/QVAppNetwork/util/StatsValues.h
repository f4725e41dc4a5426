#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace mobile {

/// The numbers of the statistics file come from disk and go to the service: each is read
/// through these checks, so a damaged or edited file can neither overflow an int here nor put
/// garbage counters on the wire.
class StatsValues {
public:
    /// The largest count or number of seconds taken from the file (about 31 years).
    static constexpr int MAX_VALUE = 1'000'000'000;

    /// A whole number in [0, MAX_VALUE] (an integral float such as 40.0 too); nothing for
    /// negative, fractional, huge or non-numeric values.
    static std::optional<int> count(const nlohmann::json& value);
    /// A sum that stops at the largest int instead of overflowing.
    static int add(int a, int b);
    /// The record as it may be sent, its numbers as integers: an object with an "event" name,
    /// a valid "time", and "str_params" / "int_params" lists of texts / valid counts; nothing
    /// else in it. Nothing when the record is not like that.
    static std::optional<nlohmann::json> validRecord(const nlohmann::json& record);
    /// Logs that the file's `what` was dropped (never its content).
    static void dropped(const std::string& what);
};

} // namespace mobile
