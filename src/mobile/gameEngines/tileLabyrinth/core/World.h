#pragma once

#include "mobile/gameEngines/tileLabyrinth/core/GameObject.h"
#include "mobile/gameEngines/tileLabyrinth/core/Geometry.h"
#include "mobile/gameEngines/tileLabyrinth/core/Grid.h"
#include "mobile/gameEngines/tileLabyrinth/core/WorldParams.h"

#include "platform/core/Clock.h"
#include "platform/core/EventDispatcher.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace mobile {

class IView;

/// A play on a grid: the cells, every object of the play, the view that draws them and the
/// per-frame loop that steps the active objects against the wall clock. One world serves many
/// plays (init ... done, then init again). Time comes from the injected clock and display frames
/// from the injected ticker ("enterFrame"), so a headless run drives both by hand.
///
/// Objects may be destroyed at any moment of a frame (by another object's step, an animation
/// end, a timer). Every walk over the world's lists holds its members by shared_ptr, passes over
/// the destroyed and never skips or repeats a live one.
class World : public platform::EventDispatcher {
public:
    using ObjectPtr = std::shared_ptr<GameObject>;

    World(platform::IClock& clock, platform::EventDispatcher& frameTicker);
    ~World() override;

    virtual void init(std::shared_ptr<const WorldParams> params);
    /// Tears the play down. Not from inside the world's own frame (a piece's step or an
    /// animation end): defer it to the next loop turn. Calling it again does nothing more.
    virtual void done();

    /// Asks createObject, then registers what it made and refreshes its sprite.
    ObjectPtr makeObject(const std::string& kind, double x, double y);
    /// Unregisters, then disposes. An object that is not registered is still disposed (once).
    void destroyObject(GameObject& object);

    IView* view() const { return m_view.get(); }
    Grid* grid() const { return m_grid.get(); }
    const WorldParams* params() const { return m_params.get(); }
    double currentTime() const { return m_currentTime; }
    double tileSizeX() const { return m_tileSizeX; }
    double tileSizeY() const { return m_tileSizeY; }
    /// Every registered object, in registration order. While a walk over the objects runs, the
    /// slot of one unregistered meanwhile is null until the walk ends.
    const std::vector<ObjectPtr>& objects() const { return m_objects; }
    /// Live members of the active list, in the order they became active.
    std::vector<ObjectPtr> activeObjects() const;

    /// fn(object, value) -> value over the objects registered when the walk starts, in
    /// registration order, passing over objects destroyed during the walk.
    template <class F, class V> V accumulateForEachObject(F&& fn, V value) const {
        forEachObject([&](GameObject& object) { value = fn(object, value); });
        return value;
    }

    bool isValidTileRect(const Rect& rect) const;
    double tileToViewX(double x) const;
    double tileToViewY(double y) const;
    void tileToViewPoint(Point& point) const;
    void tileToViewRect(Rect& rect) const;

    /// The game world adds its own work around these (countdown, sounds); done() stops through
    /// the overriding stop().
    virtual void start();
    virtual void stop();
    bool isStarted() const { return m_started; }
    bool pause() const { return m_paused; }
    virtual void setPause(bool paused);

    // For the engine's own objects.
    /// During the step pass: steps an active object that has not had its turn in this pass yet,
    /// now instead of later (a mover waiting on the one ahead of it). False when it had its turn
    /// already, is not active, or no pass is running.
    bool stepAhead(GameObject& object);
    /// Counts the step passes; a mover notes the pass it stopped in.
    std::uint64_t stepPass() const { return m_stepPass; }
    void updateObjectRect(GameObject& object, const Rect& oldRect, const Rect& newRect);
    void onChangeFlags(GameObject& object);
    void registerObject(const ObjectPtr& object);
    void unregisterObject(GameObject& object);

protected:
    /// The game's factory; the engine makes nothing.
    virtual ObjectPtr createObject(const std::string& kind, double x, double y);
    /// The view for a new play; the engine's is a NullView.
    virtual std::unique_ptr<IView> createView();
    /// Every cell of a new grid.
    virtual std::unique_ptr<Tile> createTile();

    virtual void onStart() {}
    virtual void onStop() {}
    virtual void onTogglePause() {}
    /// One display frame; the game wraps it.
    virtual void onEnterFrame();

    platform::IClock& clock() const { return m_clock; }

    unsigned m_viewPlanes = 1;

private:
    struct WalkGuard;
    struct ObjectWalk {
        explicit ObjectWalk(const World& world) : m_world(world) { ++m_world.m_objectWalks; }
        ~ObjectWalk() {
            if (--m_world.m_objectWalks == 0 && m_world.m_objectHoles)
                m_world.compactObjects();
        }
        ObjectWalk(const ObjectWalk&) = delete;
        ObjectWalk& operator=(const ObjectWalk&) = delete;
        const World& m_world;
    };
    /// Walks the registered objects by index without copying the list: objects registered
    /// meanwhile wait for the next walk, and unregistered ones leave a hole swept afterwards.
    template <class F> void forEachObject(F&& fn) const {
        ObjectWalk walk(*this);
        for (size_t i = 0, n = m_objects.size(); i < n; ++i) {
            ObjectPtr object = m_objects[i];
            if (object && !object->isDisposed())
                fn(*object);
        }
    }
    void compactObjects() const;
    void addToActive(const ObjectPtr& object);
    void removeFromActive(GameObject& object);
    void compactActive();
    double readClock() const { return m_clock.exactMs(); }

    platform::IClock& m_clock;
    platform::EventDispatcher& m_frameTicker;
    platform::ScopedListener m_frameListener;

    std::shared_ptr<const WorldParams> m_params;
    std::unique_ptr<Grid> m_grid;
    // Mutable for the sweep after a walk of a const world.
    mutable std::vector<ObjectPtr> m_objects;
    mutable int m_objectWalks = 0;
    mutable bool m_objectHoles = false;
    // Removed members become null while a walk runs and are swept when it ends.
    std::vector<ObjectPtr> m_activeObjects;
    int m_activeWalks = 0;
    bool m_activeHoles = false;
    std::uint64_t m_stepPass = 0;
    std::unique_ptr<IView> m_view;
    double m_tileSizeX = 0;
    double m_tileSizeY = 0;
    double m_currentTime = 0;
    bool m_paused = false;
    bool m_started = false;
    bool m_inFrame = false;
    bool m_inStepPass = false;
};

} // namespace mobile
