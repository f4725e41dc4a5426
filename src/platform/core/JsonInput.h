#pragma once

#include <nlohmann/json.hpp>

#include <istream>
#include <string_view>

namespace platform {

/// JSON that comes from outside the program: files, stored values, server answers. Parsing
/// itself does not recurse, but copying, comparing and dumping a value do, so a value nested
/// deeper than the limit is refused here, like any text that is not JSON, before anything
/// else gets to walk it.
class JsonInput {
public:
    /// Objects and arrays nested in one another; the game's own files use fewer than ten.
    static constexpr int MAX_DEPTH = 64;

    /// The value, or a discarded value (is_discarded()) for bad or too deeply nested text.
    static nlohmann::json parse(std::string_view text, int maxDepth = MAX_DEPTH);
    static nlohmann::json parse(std::istream& in, int maxDepth = MAX_DEPTH);
};

} // namespace platform
