/*
 * Keeps a flat list of levels beside the groups that own them, so a level can be found by its
 * index across the chapter. The unlocked flag lives in memory until load() has run and is written
 * through to the store afterwards.
 */
#include "games/gorvix/data/Chapter.h"

#include "games/gorvix/utils/RawPointers.h"
#include "platform/storage/LocalStore.h"

#include <stdexcept>

namespace gorvix {

void Chapter::setUnlocked(bool unlocked) {
    m_unlocked = unlocked;
    if (!m_loaded)
        return;
    // The name is the store key, so it must be set before load() and stay the same afterwards.
    m_store.set(m_name, unlocked);
    m_store.flush();
}

ILevel& Chapter::level(std::uint32_t i) const {
    if (i >= m_levels.size())
        throw std::out_of_range("Chapter \"" + m_name + "\" has no level " + std::to_string(i));
    return *m_levels[i];
}

std::vector<IGroup*> Chapter::groups() const {
    return rawPointers(m_groups);
}

void Chapter::setGroups(std::vector<std::unique_ptr<IGroup>> groups) {
    m_groups = std::move(groups);
    // These pointers refer to levels owned by the groups just replaced, so the list is emptied and
    // refilled in group order.
    m_levels.clear();
    for (const auto& group : m_groups)
        for (ILevel* level : group->refresh())
            m_levels.push_back(level);
}

void Chapter::load() {
    if (auto flag = m_store.get(m_name); flag && flag->is_boolean())
        m_unlocked = flag->get<bool>();
    for (ILevel* level : m_levels)
        level->load();
    m_loaded = true;
}

} // namespace gorvix
