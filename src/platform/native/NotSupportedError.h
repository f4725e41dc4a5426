#pragma once

#include <stdexcept>
#include <string>

namespace platform {

/// Thrown by the desktop stand-ins of mobile-only services when they are used anyway; callers
/// that the game lets fail quietly catch it.
class NotSupportedError : public std::runtime_error {
public:
    explicit NotSupportedError(const std::string& what)
        : std::runtime_error(what + " is not supported on this desktop") {}
};

} // namespace platform
