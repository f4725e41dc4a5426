/*
 * Runs a world frame by frame on a hand-driven clock and checks its cell arithmetic, object lists,
 * step pass, pausing, teardown and refresh of visuals. Tests place probes through add(), which
 * calls the world's makeObject() and gets them from createObject(). The probes write their steps
 * and animation ends to a log the world holds, so the order of entries shows who had a turn and
 * when. Hooks on a probe let a test destroy, add or reflag objects in the middle of a pass. The
 * fixture starts with a 17 x 10 world; a test that needs another calls done() before init().
 */
#include "mobile/gameEngines/tileLabyrinth/core/World.h"
#include "mobile/gameEngines/tileLabyrinth/view/NullView.h"

#include "support/EngineFakeVisual.h"

#include "platform/core/Scheduler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

using enginetest::FakeContainer;
using enginetest::FakeVisual;
using mobile::GameObject;
using mobile::Rect;
using mobile::World;

namespace {

// An object whose reactions a test sets; it logs what happens to it.
class Probe : public GameObject {
public:
    // The flags go straight into the field, without setFlags(), so the object carries them before
    // it belongs to a world.
    explicit Probe(unsigned flags, std::vector<std::string>& log) : m_log(log) { m_flags = flags; }
    std::function<void(Probe&)> onStep, onInitHook, onEnd;
    int stepped = 0, disposed = 0, started = 0, paused = 0;

    void step(double) override {
        ++stepped;
        // Logged before the hook runs, so a probe that destroys something in its step, even
        // itself, still shows as stepped.
        m_log.push_back("step " + id());
        if (onStep)
            onStep(*this);
    }
    void togglePause(bool) override { ++paused; }

protected:
    void onInit() override {
        if (onInitHook)
            onInitHook(*this);
    }
    void onDispose() override { ++disposed; }
    void onStart() override { ++started; }
    // Logs the state held when the end arrives, not the one whose animation ended. An end taken
    // for the wrong state therefore shows up under the new state's name.
    void onAnimEnd() override {
        m_log.push_back("end " + id() + " " + state());
        if (onEnd)
            onEnd(*this);
    }

private:
    // A reference, so the vector has to outlive the probe's last logged call.
    std::vector<std::string>& m_log;
};

class ProbeWorld : public World {
public:
    using World::World;
    std::vector<std::string> log;
    std::function<void(Probe&)> initHook;
    int serial = 0;

    // The flags travel to createObject() in nextFlags, because makeObject() takes just a name and
    // a position here. The cast needs no check, as createObject() makes nothing but Probes.
    std::shared_ptr<Probe> add(double x, double y, unsigned flags = GameObject::O_ACTIVE) {
        nextFlags = flags;
        return std::static_pointer_cast<Probe>(makeObject("probe", x, y));
    }
    mobile::NullView& nullView() { return static_cast<mobile::NullView&>(*view()); }

protected:
    ObjectPtr createObject(const std::string&, double x, double y) override {
        auto p = std::make_shared<Probe>(nextFlags, log);
        // Has to be set before init(), or onInit() would find no hook to run.
        p->onInitHook = initHook;
        // Built by append: "p" + std::to_string() trips a false -Wrestrict of GCC 12 at -O3.
        std::string id = "p";
        // Ids count up from p0 in order of creation. Expected logs rely on this, so a test that
        // replays a scene sets serial back to 0.
        id.append(std::to_string(serial++));
        p->init(id, *this, x, y, std::make_shared<FakeVisual>());
        return p;
    }
    unsigned nextFlags = 0;
};

struct WorldTest : testing::Test {
    // The declaration order matters: the scheduler is built from the clock, and the world from the
    // clock and the scheduler's ticker.
    platform::ManualClock clock;
    platform::Scheduler scheduler{clock};
    FakeContainer container{1020, 600};
    ProbeWorld world{clock, scheduler.ticker()};

    void SetUp() override { init(17, 10); }
    // Takes the size in cells, while the container's size is in pixels: 1020 / 17 and 600 / 10
    // both give cells of 60.
    void init(unsigned cols, unsigned rows) {
        auto p = std::make_shared<mobile::WorldParams>();
        p->viewContainer = &container;
        p->width = cols;
        p->height = rows;
        world.init(p);
    }
    // Takes the scheduler and the clock one frame further. The world reacts to it only between
    // start() and stop().
    void frame() { platform::stepFrame(scheduler, clock); }
};

} // namespace

TEST_F(WorldTest, CellSizeComesFromTheContainer) {
    EXPECT_EQ(world.tileSizeX(), 60);
    EXPECT_EQ(world.tileSizeY(), 60);
    EXPECT_EQ(world.tileToViewX(2), 120);
    // Converted in place from cells to pixels: column 1 and row 2 become 60 and 120, and the size
    // of one cell becomes 60 x 60.
    Rect r{1, 2, 1, 1};
    world.tileToViewRect(r);
    EXPECT_EQ(r, (Rect{60, 120, 60, 60}));
    EXPECT_EQ(world.grid()->cols(), 17);
    EXPECT_EQ(world.nullView().viewRect(), (Rect{0, 0, 1020, 600}));
}

TEST_F(WorldTest, RegisteredObjectsOccupyTheirCellNewestFirst) {
    auto a = world.add(3, 4, GameObject::O_IMPASSABLE);
    auto b = world.add(3, 4, GameObject::O_ACTIVE);
    auto* cell = world.grid()->getEl(3, 4);
    ASSERT_EQ(cell->objects().size(), 2u);
    EXPECT_EQ(cell->objects()[0], b.get());
    // A cell's flags are the union of its objects' flags, here O_ACTIVE and O_IMPASSABLE together.
    // Destroying b must take its bit out again while a's stays.
    EXPECT_EQ(cell->flags(), 3u);
    EXPECT_EQ(world.activeObjects().size(), 1u);
    world.destroyObject(*b);
    EXPECT_EQ(cell->flags(), unsigned(GameObject::O_IMPASSABLE));
    EXPECT_TRUE(b->isDisposed());
    EXPECT_EQ(world.activeObjects().size(), 0u);
}

TEST_F(WorldTest, MovingUpdatesOnlyTheCellsThatChange) {
    auto a = world.add(1, 1);
    a->setXY(2, 1);
    EXPECT_FALSE(world.grid()->getEl(1, 1)->contains(a.get()));
    EXPECT_TRUE(world.grid()->getEl(2, 1)->contains(a.get()));
    // The object grows to two cells, (2,1) and (3,1). It already stands in the first, which must
    // not list it a second time.
    a->setBounds({2, 1, 2, 1});
    EXPECT_TRUE(world.grid()->getEl(3, 1)->contains(a.get()));
    EXPECT_EQ(world.grid()->getEl(2, 1)->objects().size(), 1u);
}

// The hook raises O_ACTIVE during init(), before the object is registered. Both paths could enter
// it in the active list, and a double entry would give it two steps in a frame.
TEST_F(WorldTest, ActivatingBeforeRegistrationListsTheObjectOnce) {
    world.initHook = [](Probe& p) { p.setFlags(GameObject::O_ACTIVE, 0); };
    auto a = world.add(0, 0, 0);
    EXPECT_EQ(world.activeObjects().size(), 1u);
    a->setFlags(GameObject::O_ACTIVE, 0);
    EXPECT_EQ(world.activeObjects().size(), 1u);
    world.start();
    frame();
    EXPECT_EQ(a->stepped, 1);
    // Clearing the flag takes the object off the step pass, so the count stays at 1 after another
    // frame.
    a->setFlags(0, GameObject::O_ACTIVE);
    frame();
    EXPECT_EQ(a->stepped, 1);
}

// The first argument names the bits to set, the second those to clear. O_IMPASSABLE is in both and
// ends up cleared, so clearing wins. The probe never had init() called, so there is no world to
// tell.
TEST_F(WorldTest, SetFlagsOnAnUnboundObjectChangesOnlyItsFlags) {
    std::vector<std::string> log;
    Probe loose(0, log);
    loose.setFlags(GameObject::O_ACTIVE | GameObject::O_IMPASSABLE, GameObject::O_IMPASSABLE);
    EXPECT_EQ(loose.flags(), unsigned(GameObject::O_ACTIVE));
    EXPECT_TRUE(world.activeObjects().empty());
}

TEST_F(WorldTest, DestructionDuringThePassMakesNoLiveObjectLoseOrRepeatATurn) {
    struct Case {
        // Indices into the three probes, which match the ids p0 to p2 because serial restarts for
        // each case.
        int destroyer, victim;
        std::vector<std::string> twoFrames;
    };
    const Case cases[] = {
        // A later object destroyed before its turn is not stepped; the one after it is.
        {0, 1, {"step p0", "step p2", "step p0", "step p2"}},
        // An earlier object destroyed after its turn shifts nobody.
        {1, 0, {"step p0", "step p1", "step p2", "step p1", "step p2"}},
        // An object destroying itself.
        {1, 1, {"step p0", "step p1", "step p2", "step p0", "step p2"}},
    };
    for (const Case& c : cases) {
        // Each case needs a fresh world: done() drops the objects of the case before, and the log
        // and serial are reset by hand because they belong to the test class.
        world.done();
        init(17, 10);
        world.log.clear();
        world.serial = 0;
        std::vector<std::shared_ptr<Probe>> p{world.add(0, 0), world.add(1, 0), world.add(2, 0)};
        // The victim is a raw pointer, kept valid by the vector p. The destroyer steps again in
        // the second frame and destroys the same object once more, which must change nothing.
        p[c.destroyer]->onStep = [&, victim = p[c.victim].get()](Probe&) {
            world.destroyObject(*victim);
        };
        world.start();
        frame();
        frame();
        EXPECT_EQ(world.log, c.twoFrames) << c.destroyer << " destroys " << c.victim;
    }
}

// A newcomer goes to the end of the active list and gets its turn in the running pass, after p1.
// This differs from the accumulate walks, where an object made on the way waits for the next walk.
// The check on late keeps a from adding more than one.
TEST_F(WorldTest, AnObjectJoiningDuringThePassIsSteppedInIt) {
    auto a = world.add(0, 0);
    std::shared_ptr<Probe> late;
    a->onStep = [&](Probe&) {
        if (!late)
            late = world.add(5, 5);
    };
    auto b = world.add(1, 0);
    world.start();
    frame();
    EXPECT_EQ(world.log, (std::vector<std::string>{"step p0", "step p1", "step p2"}));
}

// During p0's step, p1 is stepped early and then passed over when its own turn comes, so it is
// logged once. stepAhead() returns true only if it really gave a step. The second frame shows that
// the mark of a used turn lasts for one pass: both counts reach 2.
TEST_F(WorldTest, AnObjectSteppedAheadOfItsTurnIsNotSteppedAgainInThatPass) {
    auto a = world.add(0, 0);
    auto b = world.add(1, 0);
    auto idle = world.add(2, 0, 0);
    std::vector<bool> answers;
    a->onStep = [&](Probe&) {
        answers.push_back(world.stepAhead(*b));
        answers.push_back(world.stepAhead(*b));    // had its turn already
        answers.push_back(world.stepAhead(*idle)); // not active
    };
    EXPECT_FALSE(world.stepAhead(*b)); // outside a step pass
    world.start();
    frame();
    EXPECT_EQ(world.log, (std::vector<std::string>{"step p0", "step p1"}));
    EXPECT_EQ(answers, (std::vector<bool>{true, false, false}));
    frame();
    EXPECT_EQ(a->stepped, 2);
    EXPECT_EQ(b->stepped, 2);
}

// a takes b off the active list and puts it back before b's turn; b does the same to a after a's
// turn. The first must not cost b its step, the second must not earn a another one.
TEST_F(WorldTest, LeavingAndRejoiningInOnePassIsSteppedOnce) {
    auto a = world.add(0, 0);
    auto b = world.add(1, 0);
    a->onStep = [&](Probe&) {
        b->setFlags(0, GameObject::O_ACTIVE);
        b->setFlags(GameObject::O_ACTIVE, 0);
    };
    b->onStep = [&](Probe&) {
        a->setFlags(0, GameObject::O_ACTIVE);
        a->setFlags(GameObject::O_ACTIVE, 0);
    };
    world.start();
    frame();
    EXPECT_EQ(a->stepped, 1);
    EXPECT_EQ(b->stepped, 1);
    EXPECT_EQ(world.activeObjects().size(), 2u);
}

TEST_F(WorldTest, PauseActsOnlyOnAChangeAndFreezesTheClock) {
    auto a = world.add(0, 0);
    world.start();
    frame();
    double before = world.currentTime();
    // The world is not paused yet, so this is no change and togglePause() is not called.
    world.setPause(false);
    EXPECT_EQ(a->paused, 0);
    world.setPause(true);
    EXPECT_EQ(a->paused, 1);
    EXPECT_TRUE(world.nullView().paused());
    world.setPause(true);
    EXPECT_EQ(a->paused, 1);
    int frames = world.nullView().frames();
    // Ten frames pass on the clock, about 166 ms, while the world's time, its objects and its view
    // stand still.
    platform::stepFrames(scheduler, clock, 10);
    EXPECT_EQ(world.currentTime(), before);
    EXPECT_EQ(a->stepped, 1);
    EXPECT_EQ(world.nullView().frames(), frames);
    world.setPause(false);
    frame();
    EXPECT_EQ(a->stepped, 2);
    // The time read on resuming includes the paused stretch: ten frames held back plus the new one
    // are well over 150 ms.
    EXPECT_GT(world.currentTime(), before + 150);
}

// Frames before start() and after stop() do not reach the view. The object has no O_ACTIVE flag
// and still gets onStart(), so starting is not limited to the active list.
TEST_F(WorldTest, StartAndStopFollowTheFrameTicker) {
    auto a = world.add(0, 0, 0);
    frame();
    EXPECT_EQ(world.nullView().frames(), 0);
    world.start();
    EXPECT_TRUE(world.isStarted());
    EXPECT_EQ(a->started, 1);
    frame();
    EXPECT_EQ(world.nullView().frames(), 1);
    world.stop();
    frame();
    EXPECT_EQ(world.nullView().frames(), 1);
    EXPECT_FALSE(world.isStarted());
}

// The shared pointers held here keep a and b alive after done(), so their counters can still be
// read. The world itself lets go of its view and grid and sets its time to 0.
TEST_F(WorldTest, DoneDestroysEveryObjectOnceAndAllowsANewPlay) {
    auto a = world.add(0, 0);
    auto b = world.add(1, 0, 0);
    auto* va = static_cast<FakeVisual*>(a->visual());
    world.start();
    world.done();
    EXPECT_TRUE(a->isDisposed());
    EXPECT_TRUE(b->isDisposed());
    EXPECT_EQ(a->disposed, 1);
    EXPECT_EQ(world.view(), nullptr);
    EXPECT_EQ(world.grid(), nullptr);
    EXPECT_EQ(world.currentTime(), 0);
    (void)va;
    world.destroyObject(*a); // a second destruction runs no clean-up
    a->dispose();
    EXPECT_EQ(a->disposed, 1);
    // The same world takes a new size, and its object list starts empty: the new probe is the one
    // entry.
    init(3, 3);
    auto c = world.add(1, 1);
    EXPECT_EQ(world.objects().size(), 1u);
}

TEST_F(WorldTest, DisposingTwiceRunsTheCleanUpOnceAndTheVisualIsReleasedOnce) {
    auto a = world.add(0, 0);
    // Fetched before the destruction, since a->visual() is null afterwards.
    auto visual = std::dynamic_pointer_cast<FakeVisual>(world.nullView().visuals().at(0));
    world.destroyObject(*a);
    world.destroyObject(*a);
    EXPECT_EQ(a->disposed, 1);
    EXPECT_EQ(visual->disposals(), 1);
    EXPECT_FALSE(world.nullView().hasVisual(visual.get()));
    EXPECT_EQ(a->visual(), nullptr);
    EXPECT_EQ(a->x(), 0); // keeps its last bounds
}

// The visual's history gains an entry only when a state is handed over. A frame without a change
// adds none, and setState() alone does not touch the visual: the next refresh does, and for active
// objects only.
TEST_F(WorldTest, TheRefreshPassHandsOnlyChangedStatesToTheVisual) {
    auto a = world.add(0, 0);
    auto inactive = world.add(1, 0, 0);
    auto* va = static_cast<FakeVisual*>(a->visual());
    auto* vi = static_cast<FakeVisual*>(inactive->visual());
    EXPECT_EQ(va->history().size(), 1u); // at registration
    world.start();
    frame();
    EXPECT_EQ(va->history().size(), 1u);
    a->setState("turnON");
    inactive->setState("turnON");
    frame();
    EXPECT_EQ(va->animation(), "turnON");
    EXPECT_EQ(vi->history().size(), 1u); // inactive objects are drawn as registered
}

TEST_F(WorldTest, AnAnimationEndOfThePreviousStateIsNotTakenForTheNewOne) {
    auto a = world.add(0, 0);
    auto b = world.add(1, 0);
    // Both 4-frame animations end in the view pass of the third frame, a's first. a's end
    // gives b a new state; b's old animation ending right after must not count for it.
    a->setState("turnON");
    b->setState("exit");
    a->onEnd = [&](Probe&) { b->setState("opening"); };
    world.start();
    for (int i = 0; i < 3; ++i)
        frame();
    // Had b's old end been counted, the last entry would be "end p1 opening", as b already holds
    // that state when the end arrives.
    EXPECT_EQ(world.log.back(), "end p0 turnON");
    world.log.clear();
    // "opening" (5 frames) is shown at the next refresh and ends four view passes later.
    for (int i = 0; i < 4; ++i)
        frame();
    EXPECT_EQ(world.log.back(), "end p1 opening");
    EXPECT_EQ(std::count(world.log.begin(), world.log.end(), "end p1 opening"), 1);
}

// The test keeps the visual alive and sends the end by hand after the destruction. The frame
// before it leaves "step p0" in the log, which must stay the last entry.
TEST_F(WorldTest, AnimationEndsReachingADestroyedObjectAreIgnored) {
    auto a = world.add(0, 0);
    a->setState("turnON");
    auto visual = std::dynamic_pointer_cast<FakeVisual>(world.nullView().visuals().at(0));
    world.start();
    frame();
    world.destroyObject(*a);
    platform::Event end(FakeVisual::ANIM_END);
    visual->dispatchEvent(end);
    EXPECT_TRUE(world.log.back().starts_with("step"));
}

// With no columns, or with a container of no size, the cell size is 0. Frames still run and
// objects still step.
TEST_F(WorldTest, EmptyGridAndZeroSizedContainerDoNotCrash) {
    world.done();
    init(0, 0);
    EXPECT_EQ(world.tileSizeX(), 0);
    world.start();
    frame();
    world.done();
    FakeContainer none(0, 0);
    auto p = std::make_shared<mobile::WorldParams>();
    p->viewContainer = &none;
    p->width = 5;
    p->height = 5;
    world.init(p);
    EXPECT_EQ(world.tileSizeX(), 0);
    auto a = world.add(1, 1);
    world.start();
    frame();
    EXPECT_EQ(a->stepped, 1);
}

// The second object is not active but is walked too: the accumulation covers all registered
// objects in order of creation.
TEST_F(WorldTest, AccumulateWalksTheRegisteredObjectsInOrder) {
    world.add(0, 0);
    world.add(1, 0, 0);
    auto ids = world.accumulateForEachObject(
        [](GameObject& o, std::string s) { return s + o.id(); }, std::string());
    EXPECT_EQ(ids, "p0p1");
}

// The walks go over the list in place: an object destroyed during a walk (even an inner one)
// is passed over, one made during it waits for the next walk, and the list has no gaps after.
TEST_F(WorldTest, WalksPassOverObjectsDestroyedAndMadeDuringThem) {
    auto a = world.add(0, 0);
    auto b = world.add(1, 0);
    auto c = world.add(2, 0);
    std::shared_ptr<Probe> made;
    auto ids = world.accumulateForEachObject(
        [&](GameObject& o, std::string s) {
            if (&o == a.get()) {
                // An inner walk destroys c; the outer one must not reach it.
                s += world.accumulateForEachObject(
                    [&](GameObject& inner, std::string t) {
                        if (&inner == b.get())
                            world.destroyObject(*c);
                        return t + inner.id();
                    },
                    std::string("["));
                s += "]";
                made = world.add(3, 0);
            }
            return s + o.id();
        },
        std::string());
    // The inner walk gives "[p0p1]" and destroys c after b is reached. The outer one then adds p0
    // and p1, passes over c and does not reach the object just made.
    EXPECT_EQ(ids, "[p0p1]p0p1");
    EXPECT_EQ(c->disposed, 1);
    ASSERT_EQ(world.objects().size(), 3u);
    // With c's place closed up, the new object follows a and b at index 2.
    EXPECT_EQ(world.objects()[2], made);

    // Pausing reaches the object made during the earlier walk but not the destroyed one.
    world.setPause(true);
    EXPECT_EQ(a->paused, 1);
    EXPECT_EQ(made->paused, 1);
    EXPECT_EQ(c->paused, 0);
}

// The fixture's world runs without debug, so its view was not asked. The second init() sets the
// flag and asks once.
TEST_F(WorldTest, DebugLayerIsAskedForOnlyInDebugPlays) {
    EXPECT_EQ(world.nullView().debugPlaneRequests(), 0);
    world.done();
    auto p = std::make_shared<mobile::WorldParams>();
    p->viewContainer = &container;
    p->width = 2;
    p->height = 2;
    p->debug = true;
    world.init(p);
    EXPECT_EQ(world.nullView().debugPlaneRequests(), 1);
}

// done() called from a step throws std::logic_error and leaves the view in place. The hook catches
// it inside the step, so the frame runs to its end; the same call between frames succeeds.
TEST_F(WorldTest, TearingDownInsideTheFrameIsRefused) {
    auto a = world.add(0, 0);
    bool refused = false;
    a->onStep = [&](Probe&) {
        try {
            world.done();
        } catch (const std::logic_error&) {
            refused = true;
        }
    };
    world.start();
    frame();
    EXPECT_TRUE(refused);
    EXPECT_NE(world.view(), nullptr);
    a->onStep = nullptr;
    world.done();
    EXPECT_EQ(world.view(), nullptr);
}
