#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <limits>
#include <optional>

namespace gorvix {

/// Numbers read from level headers and from the store, which are outside input: anything that is
/// not a finite number, and any negative number, reads as 0; fractions are cut off and values too
/// large for the field are held at `max`.
std::uint32_t toUnsigned(const nlohmann::json& value,
                         std::uint32_t max = std::numeric_limits<std::uint32_t>::max());

/// The value when it is a number, cut to unsigned as above; nothing for any other type.
std::optional<std::uint32_t> unsignedIfNumber(const nlohmann::json& value);

/// a + b without wrapping round.
std::uint32_t saturatingAdd(std::uint32_t a, std::uint64_t b);

} // namespace gorvix
