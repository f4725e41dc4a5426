#include "platform/core/JsonInput.h"

#include <iterator>
#include <string>

namespace platform {

nlohmann::json JsonInput::parse(std::string_view text, int maxDepth) {
    bool tooDeep = false;
    // The callback's depth is the number of containers already open; once one is too deep,
    // everything after it is dropped too, so no deep value is ever built.
    auto limit = [&](int depth, nlohmann::json::parse_event_t event, nlohmann::json&) {
        if ((event == nlohmann::json::parse_event_t::object_start ||
             event == nlohmann::json::parse_event_t::array_start) &&
            depth >= maxDepth)
            tooDeep = true;
        return !tooDeep;
    };
    nlohmann::json value = nlohmann::json::parse(text.begin(), text.end(), limit, false);
    if (tooDeep)
        return nlohmann::json(nlohmann::json::value_t::discarded);
    return value;
}

nlohmann::json JsonInput::parse(std::istream& in, int maxDepth) {
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return parse(text, maxDepth);
}

} // namespace platform
