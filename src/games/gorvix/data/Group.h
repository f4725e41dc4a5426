/*
 * Adds owned levels to the shared presentation values, with a flag that delays handing those
 * values down until refresh().
 */
#pragma once

#include "games/gorvix/data/IGroup.h"
#include "games/gorvix/data/PresentationData.h"

namespace gorvix {

/// A level-select group that owns its levels.
class Group : public PresentationData, public IGroup {
public:
    std::vector<ILevel*> levels() const override;
    void setLevels(std::vector<std::unique_ptr<ILevel>> levels) override;
    std::vector<ILevel*> refresh() override;

private:
    // Pointers from levels() and refresh() are valid while these stay in place.
    std::vector<std::unique_ptr<ILevel>> m_levels;
    bool m_refreshNeeded = false;
};

} // namespace gorvix
