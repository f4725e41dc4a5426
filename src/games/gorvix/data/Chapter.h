#pragma once

#include "games/gorvix/data/IChapter.h"
#include "games/gorvix/data/IGroup.h"

#include <memory>

namespace platform {
class LocalStore;
}

namespace gorvix {

/// A chapter that owns its groups. Its unlocked flag is kept in the main store under its name
/// once load() has run.
class Chapter : public IChapter {
public:
    explicit Chapter(platform::LocalStore& store) : m_store(store) {}

    std::uint32_t numLevels() const override { return static_cast<std::uint32_t>(m_levels.size()); }
    bool unlocked() const override { return m_unlocked; }
    void setUnlocked(bool unlocked) override;
    ILevel& level(std::uint32_t i) const override;
    std::vector<IGroup*> groups() const override;
    /// Keeps the groups and rebuilds the level list, refreshing each group first: a group's
    /// sound and background must be set before it is given here.
    void setGroups(std::vector<std::unique_ptr<IGroup>> groups);
    const std::string& name() const override { return m_name; }
    void setName(const std::string& name) override { m_name = name; }
    void load() override;
    bool loaded() const { return m_loaded; }

private:
    platform::LocalStore& m_store;
    std::vector<std::unique_ptr<IGroup>> m_groups;
    std::vector<ILevel*> m_levels;
    bool m_unlocked = false;
    std::string m_name;
    bool m_loaded = false;
};

} // namespace gorvix
