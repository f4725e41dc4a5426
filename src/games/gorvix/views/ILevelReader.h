#pragma once

#include "platform/core/EventDispatcher.h"

#include <cstdint>
#include <string>
#include <vector>

namespace gorvix {

class ILevel;

/// What the game screen needs of the level-file reader. It sends "complete" when the level's
/// rows are ready (inside load() when they are already held) and "ioError", a
/// platform::FileEvent with a message, when the file cannot be read.
class ILevelReader : public platform::EventDispatcher {
public:
    virtual void load(ILevel& level) = 0;
    /// Drops a read under way.
    virtual void close() = 0;
    virtual const std::vector<std::string>& data() const = 0;
    virtual std::uint32_t width() const = 0;
    virtual std::uint32_t height() const = 0;
};

} // namespace gorvix
