/*
 * Runs a play: builds the grid and the view, keeps the objects and steps the active ones on each
 * display frame. A registered object can sit in three places: the owning list, the active list and
 * the cells under its bounds, which hold bare pointers. GameObject reports flag and bounds changes
 * back here so that these places agree. Removal during a walk only nulls the slot, and the last
 * walk to end sweeps the holes. A play goes through init, start, frames and done, which calls stop
 * itself.
 */
#include "mobile/gameEngines/tileLabyrinth/core/World.h"

#include "mobile/gameEngines/tileLabyrinth/view/IView.h"
#include "mobile/gameEngines/tileLabyrinth/view/IViewContainer.h"
#include "mobile/gameEngines/tileLabyrinth/view/NullView.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace mobile {

// Marks a walk over the active list. The count lets walks nest: only the outermost one sweeps, so
// no inner walk shifts slots under an outer one.
struct World::WalkGuard {
    explicit WalkGuard(World& world) : m_world(world) { ++m_world.m_activeWalks; }
    ~WalkGuard() {
        if (--m_world.m_activeWalks == 0)
            m_world.compactActive();
    }
    WalkGuard(const WalkGuard&) = delete;
    WalkGuard& operator=(const WalkGuard&) = delete;
    World& m_world;
};

World::World(platform::IClock& clock, platform::EventDispatcher& frameTicker)
    : m_clock(clock), m_frameTicker(frameTicker) {}

World::~World() {
    m_frameListener.reset();
    // Without done() the objects would keep a dangling world; cut them loose without running
    // hooks, as the derived world is already gone.
    for (auto& object : m_objects) {
        object->m_registered = false;
        object->m_inActiveList = false;
        object->m_world = nullptr;
        object->m_disposed = true;
    }
}

void World::init(std::shared_ptr<const WorldParams> params) {
    m_params = params ? std::move(params) : std::make_shared<WorldParams>();
    // Limited before the cast, because an unsigned size above INT32_MAX would not fit the signed
    // grid size.
    auto cols = static_cast<std::int32_t>(std::min<unsigned>(m_params->width, INT32_MAX));
    auto rows = static_cast<std::int32_t>(std::min<unsigned>(m_params->height, INT32_MAX));
    m_grid = std::make_unique<Grid>(cols, rows);
    for (std::int32_t y = 0; y < rows; ++y)
        for (std::int32_t x = 0; x < cols; ++x)
            m_grid->setEl(x, y, createTile());

    m_view = createView();
    Rect area;
    if (m_params->viewContainer)
        area = {0, 0, m_params->viewContainer->width(), m_params->viewContainer->height()};
    Rect maze = Geometry::calcTileRect(area, cols, rows, 0);
    m_view->init(m_params->viewContainer, maze, m_viewPlanes);
    if (m_params->debug)
        m_view->createDebugPlane();

    m_objects.clear();
    m_activeObjects.clear();
    m_activeHoles = false;
    // The maze is a whole number of pixels per cell, so this recovers the cell size; the check
    // avoids dividing by zero on an empty grid.
    m_tileSizeX = cols > 0 ? std::round(maze.width / cols) : 0;
    m_tileSizeY = rows > 0 ? std::round(maze.height / rows) : 0;
    m_paused = false;
    m_started = false;
}

void World::done() {
    // The frame on the stack still walks the lists and the view that done would drop.
    if (m_inFrame)
        throw std::logic_error("The world cannot be torn down inside its own frame: defer done()");
    stop();
    // Newest first: each object then leaves from the ends of the lists it is on, so tearing
    // down a maze costs time in proportion to its cells.
    while (!m_objects.empty()) {
        ObjectPtr last = m_objects.back();
        if (last && !last->isDisposed())
            destroyObject(*last);
        // destroyObject normally erases the entry itself. This drops one that is still there, such
        // as a null slot or an object disposed earlier, so the loop moves on.
        if (!m_objects.empty() && m_objects.back() == last)
            m_objects.pop_back();
    }
    m_objects.clear();
    m_activeObjects.clear();
    m_activeHoles = false;
    if (m_view) {
        m_view->done();
        m_view.reset();
    }
    if (m_grid) {
        m_grid->done();
        m_grid.reset();
    }
    m_currentTime = 0;
    m_paused = false;
    m_started = false;
}

World::ObjectPtr World::makeObject(const std::string& kind, double x, double y) {
    ObjectPtr object = createObject(kind, x, y);
    if (object)
        registerObject(object);
    return object;
}

void World::destroyObject(GameObject& object) {
    // The caller may be the object itself; keep it alive until its clean-up has run.
    std::shared_ptr<GameObject> keep = object.weak_from_this().lock();
    // Unregistering comes first: it takes the bare pointers out of the cells while the bounds
    // still match them, and flag or bounds changes made in onDispose then no longer touch the
    // lists.
    unregisterObject(object);
    object.dispose();
}

std::vector<World::ObjectPtr> World::activeObjects() const {
    std::vector<ObjectPtr> live;
    for (const auto& object : m_activeObjects)
        if (object)
            live.push_back(object);
    return live;
}

bool World::isValidTileRect(const Rect& rect) const {
    return m_grid && m_grid->isGridRect(rect);
}

// With the maze's left edge at 30 and cells of 26, x = 2.5 gives 30 + 65 = 95.
double World::tileToViewX(double x) const {
    return (m_view ? m_view->bounds().left() : 0) + x * m_tileSizeX;
}

double World::tileToViewY(double y) const {
    return (m_view ? m_view->bounds().top() : 0) + y * m_tileSizeY;
}

void World::tileToViewPoint(Point& point) const {
    point.x = tileToViewX(point.x);
    point.y = tileToViewY(point.y);
}

void World::tileToViewRect(Rect& rect) const {
    rect.x = tileToViewX(rect.x);
    rect.y = tileToViewY(rect.y);
    rect.width *= m_tileSizeX;
    rect.height *= m_tileSizeY;
}

void World::start() {
    // Read before the objects start, so their onStart hooks see the present time. isStarted()
    // stays unchanged until they have all run, and frames are hooked up after that.
    m_currentTime = readClock();
    forEachObject([](GameObject& object) { object.start(); });
    m_started = true;
    m_frameListener = platform::ScopedListener(m_frameTicker, platform::Event::ENTER_FRAME,
                                               [this](platform::Event&) { onEnterFrame(); });
    onStart();
}

void World::stop() {
    m_frameListener.reset();
    onStop();
    m_started = false;
}

void World::setPause(bool paused) {
    if (paused == m_paused)
        return;
    // Set before the hooks run, so that they read the new value from pause().
    m_paused = paused;
    forEachObject([paused](GameObject& object) { object.togglePause(paused); });
    if (m_view)
        m_view->togglePause(paused);
    onTogglePause();
}

void World::onEnterFrame() {
    if (m_paused)
        return;
    // Read once per frame, so all objects in a pass step to the same time. A paused world returns
    // earlier and keeps its last time.
    m_currentTime = readClock();
    struct FrameMark {
        bool& inFrame;
        explicit FrameMark(bool& flag) : inFrame(flag) { inFrame = true; }
        ~FrameMark() { inFrame = false; }
        FrameMark(const FrameMark&) = delete;
        FrameMark& operator=(const FrameMark&) = delete;
    } mark(m_inFrame);
    {
        WalkGuard guard(*this);
        // Raised before any step. Objects begin with pass 0 and the first pass is 1, so a new
        // object is never taken for one that had its turn.
        ++m_stepPass;
        FrameMark stepping(m_inStepPass);
        // By index: members that join during the pass are appended and stepped in this pass.
        for (size_t i = 0; i < m_activeObjects.size(); ++i) {
            // A copy, not a reference: a step may append to the list and move its storage, or null
            // this very slot.
            ObjectPtr object = m_activeObjects[i];
            if (object)
                stepAhead(*object);
        }
        // A separate sweep, so that sprites are refreshed after the whole step loop and show
        // states set on them by later objects too.
        for (size_t i = 0; i < m_activeObjects.size(); ++i) {
            ObjectPtr object = m_activeObjects[i];
            if (object && !object->isDisposed())
                object->updateVisual();
        }
    }
    // The walk is over here but m_inFrame is still set, so done() called from the view's frame
    // work still throws.
    if (m_view)
        m_view->enterFrame(m_currentTime);
}

bool World::stepAhead(GameObject& object) {
    if (!m_inStepPass || object.isDisposed() || !object.m_inActiveList ||
        object.m_lastStepPass == m_stepPass)
        return false;
    std::shared_ptr<GameObject> keep = object.shared_from_this();
    // Noted before the step, so two movers waiting on each other cannot recurse: when A steps B
    // ahead and B asks for A, A has already had its turn.
    object.m_lastStepPass = m_stepPass;
    object.step(m_currentTime);
    return true;
}

// Touches only the cells that differ, so an object keeps its place in the cells it stays on.
// Moving a 1 x 1 object from x = 2 to 2.5 removes nothing and adds column 3; going on to 3 removes
// column 2.
void World::updateObjectRect(GameObject& object, const Rect& oldRect, const Rect& newRect) {
    if (!m_grid || !object.m_registered)
        return;
    GameObject* raw = &object;
    m_grid->accumulateForEachInRectDiff(
        oldRect, newRect,
        [raw](Tile& tile, int) {
            tile.removeObject(raw);
            return 0;
        },
        0);
    m_grid->accumulateForEachInRectDiff(
        newRect, oldRect,
        [raw](Tile& tile, int) {
            tile.addObject(raw);
            return 0;
        },
        0);
}

void World::onChangeFlags(GameObject& object) {
    // Before registration the list membership is settled by registerObject itself.
    if (!object.m_registered)
        return;
    // Both calls return early when the membership already matches, so changing another bit leaves
    // the list and its order alone.
    if (object.flags() & GameObject::O_ACTIVE)
        addToActive(object.shared_from_this());
    else
        removeFromActive(object);
    // The cells cache the union of flags, so each one under the object must rebuild it.
    if (m_grid)
        m_grid->accumulateForEachInRect(
            object.bounds(),
            [](Tile& tile, int) {
                tile.updateFlags();
                return 0;
            },
            0);
}

void World::registerObject(const ObjectPtr& object) {
    if (!object || object->m_registered)
        return;
    object->m_registered = true;
    m_objects.push_back(object);
    if (object->flags() & GameObject::O_ACTIVE)
        addToActive(object);
    if (m_grid) {
        GameObject* raw = object.get();
        m_grid->accumulateForEachInRect(
            object->bounds(),
            [raw](Tile& tile, int) {
                tile.addObject(raw);
                return 0;
            },
            0);
    }
    // The frame's refresh covers the active list only, so an inactive object gets its first
    // animation here.
    object->updateVisual();
}

void World::unregisterObject(GameObject& object) {
    if (!object.m_registered)
        return;
    object.m_registered = false;
    removeFromActive(object);
    // From the back: teardown removes the newest first.
    auto it = std::find_if(m_objects.rbegin(), m_objects.rend(),
                           [&](const ObjectPtr& o) { return o.get() == &object; });
    // Holds the object through the cell clean-up below, as erasing the list entry may drop its
    // last owner.
    std::shared_ptr<GameObject> keep;
    if (it != m_objects.rend()) {
        keep = *it;
        // Erasing during a walk by index would skip a neighbour: with A, B, C and A removed at
        // index 0, B moves to 0 and the walk goes on at 1 with C.
        if (m_objectWalks > 0) {
            it->reset();
            m_objectHoles = true;
        } else {
            // A reverse iterator's base() is one past its element, so stepping on first yields the
            // forward iterator to the element itself.
            m_objects.erase(std::next(it).base());
        }
    }
    if (m_grid) {
        GameObject* raw = &object;
        m_grid->accumulateForEachInRect(
            object.bounds(),
            [raw](Tile& tile, int) {
                tile.removeObject(raw);
                return 0;
            },
            0);
    }
}

World::ObjectPtr World::createObject(const std::string&, double, double) {
    return nullptr;
}

std::unique_ptr<IView> World::createView() {
    return std::make_unique<NullView>();
}

std::unique_ptr<Tile> World::createTile() {
    return std::make_unique<Tile>();
}

void World::addToActive(const ObjectPtr& object) {
    if (object->m_inActiveList)
        return;
    object->m_inActiveList = true;
    // An object that leaves and rejoins during a pass gets a new slot at the end; its
    // m_lastStepPass keeps it from stepping twice.
    m_activeObjects.push_back(object);
}

void World::removeFromActive(GameObject& object) {
    if (!object.m_inActiveList)
        return;
    object.m_inActiveList = false;
    auto it = std::find_if(m_activeObjects.rbegin(), m_activeObjects.rend(),
                           [&](const ObjectPtr& o) { return o.get() == &object; });
    if (it == m_activeObjects.rend())
        return;
    if (m_activeWalks > 0) {
        it->reset();
        m_activeHoles = true;
    } else {
        m_activeObjects.erase(std::next(it).base());
    }
}

// Called by the outermost ObjectWalk as it ends, when no index into the list is in use.
void World::compactObjects() const {
    std::erase(m_objects, nullptr);
    m_objectHoles = false;
}

void World::compactActive() {
    // Without holes there is nothing to sweep, which spares an ordinary frame a scan of the list.
    if (!m_activeHoles)
        return;
    std::erase(m_activeObjects, nullptr);
    m_activeHoles = false;
}

} // namespace mobile
