#pragma once

#include "platform/core/EventDispatcher.h"

#include <string>

namespace gorvix {

/// What a level looks and sounds like: an ambience loop (a key of the ambience table) and the
/// picture behind the maze (a picture class name such as "bg_blue").
class IPresentationData : public platform::EventDispatcher {
public:
    static constexpr const char* SOUND_CHANGE = "soundChange";
    static constexpr const char* BACKGROUND_CHANGE = "backgroundChange";

    virtual const std::string& sound() const = 0;
    virtual void setSound(const std::string& sound) = 0;
    virtual const std::string& background() const = 0;
    virtual void setBackground(const std::string& background) = 0;
};

} // namespace gorvix
