#pragma once

#include "platform/core/Event.h"

#include <string>

namespace platform {

/// Text typed by the player (UTF-8), sent to the focused object and bubbling.
class TextEvent : public Event {
public:
    static constexpr const char* TEXT_INPUT = "textInput";

    explicit TextEvent(std::string text) : Event(TEXT_INPUT, true, true), text(std::move(text)) {}

    std::string text;
};

} // namespace platform
