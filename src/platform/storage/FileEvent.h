#pragma once

#include "platform/core/Event.h"

#include <cstdint>
#include <span>
#include <string>

namespace platform {

/// The end of a file read: "complete" with the file's contents, or "ioError" with a message.
class FileEvent : public Event {
public:
    static constexpr const char* IO_ERROR = "ioError";

    FileEvent(std::string type, std::string path, std::string contents, std::string message = {})
        : Event(std::move(type)), m_path(std::move(path)), m_contents(std::move(contents)),
          m_message(std::move(message)) {}

    const std::string& path() const { return m_path; }
    const std::string& text() const { return m_contents; }
    std::span<const std::uint8_t> bytes() const {
        return {reinterpret_cast<const std::uint8_t*>(m_contents.data()), m_contents.size()};
    }
    const std::string& message() const { return m_message; }

private:
    std::string m_path;
    std::string m_contents;
    std::string m_message;
};

} // namespace platform
