/*
 * Keeps the scenes in one table that registrars fill during static initialisation; instance()
 * builds it on first use, so the order in which their files initialise does not matter.
 */
#include "snap/SceneRegistry.h"

#include <iostream>

namespace gorvix::snap {

SceneRegistry& SceneRegistry::instance() {
    static SceneRegistry registry;
    return registry;
}

bool SceneRegistry::add(const std::string& name, std::string description, Builder build) {
    if (!m_scenes.emplace(name, Scene{std::move(description), std::move(build)}).second) {
        std::cerr << "gorvix-snap: scene \"" << name << "\" is registered twice\n";
        return false;
    }
    return true;
}

// The pointer stays valid when more scenes are added, since map entries do not move.
const SceneRegistry::Scene* SceneRegistry::find(const std::string& name) const {
    auto it = m_scenes.find(name);
    return it == m_scenes.end() ? nullptr : &it->second;
}

} // namespace gorvix::snap
