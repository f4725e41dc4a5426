#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace platform {
class Runtime;
}

namespace gorvix::snap {

/// What a scene gets to build itself: the headless runtime (stage, textures, settings,
/// scheduler) and the command line's extra arguments.
struct SceneContext {
    platform::Runtime& runtime;
    std::vector<std::string> args;
};

/// Named scenes for tools/snap. Scenes register themselves from their own files with
/// GORVIX_SNAP_SCENE, so adding one touches no shared file.
class SceneRegistry {
public:
    using Builder = std::function<void(SceneContext&)>;
    struct Scene {
        std::string description;
        Builder build;
    };

    static SceneRegistry& instance();
    /// A second scene of the same name is refused (and reported) rather than replacing the first.
    bool add(const std::string& name, std::string description, Builder build);
    const Scene* find(const std::string& name) const;
    const std::map<std::string, Scene>& scenes() const { return m_scenes; }

private:
    std::map<std::string, Scene> m_scenes;
};

/// Registers a scene at start-up; used through GORVIX_SNAP_SCENE.
struct SceneRegistrar {
    SceneRegistrar(const char* name, const char* description, SceneRegistry::Builder build) {
        SceneRegistry::instance().add(name, description, std::move(build));
    }
};

} // namespace gorvix::snap

/// Defines and registers a scene:
///   GORVIX_SNAP_SCENE(mazeDemo, "maze-demo", "a small maze") { ctx.runtime.stage()...; }
#define GORVIX_SNAP_SCENE(ident, name, description)                                                \
    static void gorvixSnapScene_##ident(::gorvix::snap::SceneContext& ctx);                        \
    static const ::gorvix::snap::SceneRegistrar gorvixSnapRegistrar_##ident(                       \
        name, description, gorvixSnapScene_##ident);                                               \
    static void gorvixSnapScene_##ident([[maybe_unused]] ::gorvix::snap::SceneContext& ctx)
