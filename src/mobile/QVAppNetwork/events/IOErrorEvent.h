#pragma once

#include "platform/core/Event.h"

#include <string>

namespace mobile {

/// Something the game asked for could not be read or fetched; the text says what.
class IOErrorEvent : public platform::Event {
public:
    static constexpr const char* IO_ERROR = "ioError";

    explicit IOErrorEvent(std::string text) : Event(IO_ERROR), m_text(std::move(text)) {}
    const std::string& text() const { return m_text; }

private:
    std::string m_text;
};

} // namespace mobile
