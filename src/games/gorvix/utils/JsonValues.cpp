/*
 * Converts JSON numbers to bounded 32-bit values and adds without passing the 32-bit limit.
 */
#include "games/gorvix/utils/JsonValues.h"

#include <cmath>

namespace gorvix {

std::uint32_t toUnsigned(const nlohmann::json& value, std::uint32_t max) {
    // Tested first because is_number_integer() is also true for unsigned values, and one beyond
    // the signed 64-bit range would turn negative and read as 0.
    if (value.is_number_unsigned()) {
        auto v = value.get<std::uint64_t>();
        return v > max ? max : static_cast<std::uint32_t>(v);
    }
    if (value.is_number_integer()) {
        auto v = value.get<std::int64_t>();
        if (v <= 0)
            return 0;
        return static_cast<std::uint64_t>(v) > max ? max : static_cast<std::uint32_t>(v);
    }
    if (value.is_number_float()) {
        double v = value.get<double>();
        if (!std::isfinite(v) || v <= 0)
            return 0;
        // The limit is checked before the cast, which is undefined for a double out of range; 3.9
        // gives 3.
        return v >= static_cast<double>(max) ? max : static_cast<std::uint32_t>(v);
    }
    return 0;
}

std::optional<std::uint32_t> unsignedIfNumber(const nlohmann::json& value) {
    // Keeps "not a number" apart from zero: the string "7" gives nothing, while -5 gives 0.
    if (!value.is_number())
        return std::nullopt;
    return toUnsigned(value);
}

std::uint32_t saturatingAdd(std::uint32_t a, std::uint64_t b) {
    std::uint64_t sum = a + b;
    return sum > std::numeric_limits<std::uint32_t>::max()
               ? std::numeric_limits<std::uint32_t>::max()
               : static_cast<std::uint32_t>(sum);
}

} // namespace gorvix
