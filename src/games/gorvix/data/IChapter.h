#pragma once

#include "platform/core/EventDispatcher.h"

#include <cstdint>
#include <string>
#include <vector>

namespace gorvix {

class IGroup;
class ILevel;

/// A chapter: its groups, the levels of those groups in order, and whether it can be entered.
class IChapter : public platform::EventDispatcher {
public:
    virtual std::uint32_t numLevels() const = 0;
    virtual bool unlocked() const = 0;
    virtual void setUnlocked(bool unlocked) = 0;
    /// The i-th level; i must be below numLevels().
    virtual ILevel& level(std::uint32_t i) const = 0;
    virtual std::vector<IGroup*> groups() const = 0;
    /// The chapter's key in the main store.
    virtual const std::string& name() const = 0;
    virtual void setName(const std::string& name) = 0;
    virtual void load() = 0;
};

} // namespace gorvix
