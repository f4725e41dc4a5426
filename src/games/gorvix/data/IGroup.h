#pragma once

#include "games/gorvix/data/ILevel.h"
#include "games/gorvix/data/IPresentationData.h"

#include <memory>
#include <vector>

namespace gorvix {

/// One page of the level-select screen: its levels, and the sound and background it gives them.
class IGroup : public virtual IPresentationData {
public:
    virtual std::vector<ILevel*> levels() const = 0;
    virtual void setLevels(std::vector<std::unique_ptr<ILevel>> levels) = 0;
    /// Gives the group's sound and background to its levels when the levels were set since the
    /// last refresh; returns the levels.
    virtual std::vector<ILevel*> refresh() = 0;
};

} // namespace gorvix
