/*
 * Owns the levels and copies the group's sound and background to them on the first refresh after
 * they are set; later refreshes just return the pointers.
 */
#include "games/gorvix/data/Group.h"

#include "games/gorvix/utils/RawPointers.h"

namespace gorvix {

std::vector<ILevel*> Group::levels() const {
    return rawPointers(m_levels);
}

void Group::setLevels(std::vector<std::unique_ptr<ILevel>> levels) {
    m_levels = std::move(levels);
    m_refreshNeeded = true;
}

std::vector<ILevel*> Group::refresh() {
    if (m_refreshNeeded) {
        m_refreshNeeded = false;
        for (const auto& level : m_levels) {
            // A sound or background changed after this refresh reaches the levels only once
            // setLevels has raised the flag again.
            level->setSound(sound());
            level->setBackground(background());
        }
    }
    return levels();
}

} // namespace gorvix
