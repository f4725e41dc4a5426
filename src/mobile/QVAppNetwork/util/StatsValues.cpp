/*
 * Checks JSON values before they are used as statistics and adds counts without overflow.
 * validRecord runs each number through count and builds a new object, so what it returns holds
 * only known keys and plain ints. Refusal is an empty optional, and dropped logs a warning.
 */
#include "mobile/QVAppNetwork/util/StatsValues.h"

#include "platform/core/Log.h"

#include <climits>
#include <cmath>

namespace mobile {

std::optional<int> StatsValues::count(const nlohmann::json& value) {
    // Unsigned values come first because is_number_integer is true for them too, and one above the
    // signed 64-bit range would turn negative in the branch below.
    if (value.is_number_unsigned()) {
        auto v = value.get<std::uint64_t>();
        return v <= static_cast<std::uint64_t>(MAX_VALUE) ? std::optional<int>(static_cast<int>(v))
                                                          : std::nullopt;
    }
    if (value.is_number_integer()) {
        auto v = value.get<std::int64_t>();
        return v >= 0 && v <= MAX_VALUE ? std::optional<int>(static_cast<int>(v)) : std::nullopt;
    }
    if (value.is_number_float()) {
        // Whole floats count as integers: 3.0 gives 3, while 3.5, -1.0 and NaN are refused.
        double v = value.get<double>();
        // Compared as doubles first: converting 1e300 to an int is undefined.
        if (std::isfinite(v) && v >= 0 && v <= MAX_VALUE && std::floor(v) == v)
            return static_cast<int>(v);
    }
    return std::nullopt;
}

int StatsValues::add(int a, int b) {
    // Summed in the wider type and then clamped, so INT_MAX plus 1 stays INT_MAX instead of
    // overflowing.
    long long sum = static_cast<long long>(a) + b;
    return sum > INT_MAX ? INT_MAX : sum < INT_MIN ? INT_MIN : static_cast<int>(sum);
}

// One bad field refuses the whole record; nothing is repaired or left out.
std::optional<nlohmann::json> StatsValues::validRecord(const nlohmann::json& record) {
    if (!record.is_object())
        return std::nullopt;
    nlohmann::json valid = nlohmann::json::object();
    for (auto it = record.begin(); it != record.end(); ++it) {
        const std::string& key = it.key();
        if (key == "event") {
            if (!it->is_string() || it->get_ref<const std::string&>().empty())
                return std::nullopt;
            valid[key] = *it;
        } else if (key == "time") {
            auto time = count(*it);
            if (!time)
                return std::nullopt;
            // The converted int is stored, not the original value, so a "time" of 60.0 comes out
            // as 60.
            valid[key] = *time;
        } else if (key == "str_params" && it->is_array()) {
            for (const auto& p : *it)
                if (!p.is_string())
                    return std::nullopt;
            valid[key] = *it;
        } else if (key == "int_params" && it->is_array()) {
            nlohmann::json numbers = nlohmann::json::array();
            for (const auto& p : *it) {
                auto n = count(p);
                if (!n)
                    return std::nullopt;
                numbers.push_back(*n);
            }
            valid[key] = std::move(numbers);
        } else {
            // Reached by unknown keys, and also by "str_params" or "int_params" that are not
            // arrays.
            return std::nullopt;
        }
    }
    // The loop checks only keys that are present, so an empty object gets this far and is refused
    // here.
    if (!valid.contains("event") || !valid.contains("time"))
        return std::nullopt;
    return valid;
}

void StatsValues::dropped(const std::string& what) {
    platform::Log::warning("statistics file: dropped " + what);
}

} // namespace mobile
