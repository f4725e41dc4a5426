#pragma once

#include "platform/core/Event.h"

#include <string>

namespace platform {

/// A status notice from a native extension: a code and a level, both texts the extension picks.
class StatusEvent : public Event {
public:
    static constexpr const char* STATUS = "status";

    StatusEvent(std::string type, std::string code, std::string level)
        : Event(std::move(type)), m_code(std::move(code)), m_level(std::move(level)) {}

    const std::string& code() const { return m_code; }
    const std::string& level() const { return m_level; }

private:
    std::string m_code;
    std::string m_level;
};

} // namespace platform
