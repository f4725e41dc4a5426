// The maze engine's frame work on a full level: 10 rows by 17 columns of pieces, stepped for
// 10,000 display frames on a manual clock, with the dog walking a fixed round and the monsters
// on a seeded random source. No drawing: pieces have no sprites and the view is a null view.
#include "games/gorvix/model/Ball.h"
#include "games/gorvix/model/Bomb.h"
#include "games/gorvix/model/BreakableTile.h"
#include "games/gorvix/model/Crystal.h"
#include "games/gorvix/model/Door.h"
#include "games/gorvix/model/Explosion.h"
#include "games/gorvix/model/ForcedObject.h"
#include "games/gorvix/model/Goal.h"
#include "games/gorvix/model/Kitty.h"
#include "games/gorvix/model/Lever.h"
#include "games/gorvix/model/Player.h"
#include "games/gorvix/model/PlayerController.h"
#include "games/gorvix/model/Sand.h"
#include "games/gorvix/model/Stinger.h"
#include "games/gorvix/model/UnbreakableTile.h"
#include "mobile/gameEngines/tileLabyrinth/core/World.h"
#include "mobile/gameEngines/tileLabyrinth/model/IGameWorld.h"
#include "mobile/gameEngines/tileLabyrinth/view/IViewContainer.h"

#include "platform/core/Random.h"
#include "platform/core/Scheduler.h"

#include <benchmark/benchmark.h>

#include <deque>
#include <string>
#include <vector>

namespace {

using namespace gorvix;

// One letter is one cell, which BenchWorld::createObject turns into a piece. There are 10 rows of
// 17 letters, and build() repeats those two numbers by hand, so a change of shape here has to be
// made there too. The single '!' at column 1, row 1 is the dog that the controller steers.
const std::vector<std::string> LEVEL = {
    "#################", //
    "#!..o.s.S..o.i..#", //
    "#.o.%.o.1.oo.o..#", //
    "#..l..i..K..s...#", //
    "#.1o..o..%.o.1..#", //
    "#..s.o..S..o..i.#", //
    "#.o..d..o.l..o..#", //
    "#..i...K..o..s..#", //
    "#.o.1.o..v..o...#", //
    "#################", //
};

class Container : public mobile::IViewContainer {
public:
    // With 17 by 10 cells, 1020 by 600 makes every cell a square of 60 by 60.
    double width() const override { return 1020; }
    double height() const override { return 600; }
};

// A game world whose services do the least the rules need: counts, the dog, and blasts whose
// second phase follows a fixed number of frames later, as an explosion animation would.
class BenchWorld : public mobile::World, public mobile::IGameWorld {
public:
    // Counted down once per unpaused frame in onEnterFrame. A blast queued while
    // World::onEnterFrame runs loses its first count in that same frame, 5 to 4, so its second
    // phase comes four frames later.
    static constexpr int BLAST_FRAMES = 5;

    BenchWorld(platform::IClock& clock, platform::EventDispatcher& ticker) : World(clock, ticker) {}

    // Run before start() in each benchmark iteration. Clearing the queue drops blasts still
    // pending from the last play, which would otherwise go off in the new maze. The random source
    // and the serial are not reset, so piece names do not repeat between builds.
    void build() {
        auto params = std::make_shared<mobile::WorldParams>();
        params->viewContainer = &m_container;
        params->width = 17;
        params->height = 10;
        m_keys = m_balls = m_ballsDone = 0;
        m_blasts.clear();
        init(params);
        for (size_t y = 0; y < LEVEL.size(); ++y)
            for (size_t x = 0; x < LEVEL[y].size(); ++x)
                if (auto dog = std::dynamic_pointer_cast<Player>(
                        makeObject(std::string(1, LEVEL[y][x]), double(x), double(y))))
                    controller.setPlayer(dog);
    }

    // The first phase strikes within this call; the cells are copied into the queue because the
    // second phase needs them after the caller's rectangle may be gone.
    void createExplosion(const mobile::Rect& cells) override {
        m_blasts.push_back({cells, BLAST_FRAMES});
        Explosion::blastCreatures(*this, cells);
    }
    std::shared_ptr<mobile::IGameVisual> createEffect(const std::string&,
                                                      const mobile::Rect&) override {
        return nullptr;
    }
    void createFXSound(const std::string&, const std::string&, int) override {}
    void stopFXSound(const std::string&) override {}
    void addScore(const std::string&, double, double) override {}
    void addKey() override { ++m_keys; }
    void removeKey() override { --m_keys; }
    unsigned countKeys() const override { return m_keys; }
    void addBall() override { ++m_balls; }
    void doneBall() override { ++m_ballsDone; }
    unsigned countRemainingBalls() const override { return m_balls - m_ballsDone; }
    // The accumulator serves only as a walk over the objects: each visit returns 0 and the total
    // is dropped. The sender is not left out here. The static_cast relies on createObject making
    // nothing but MyGameObject pieces, so a piece of another base must not be added there.
    void sendSignal(const std::string& message, mobile::GameObject* sender) override {
        accumulateForEachObject(
            [&](mobile::GameObject& o, int) {
                static_cast<mobile::MyGameObject&>(o).signal(message, sender);
                return 0;
            },
            0);
    }
    void playerExit() override {}
    std::shared_ptr<mobile::GameObject> player() const override { return controller.player(); }
    platform::IRandom& random() override { return m_random; }

    PlayerController controller;

protected:
    // Only the first letter is read. An unknown letter gives null, and so does an empty kind,
    // whose kind[0] is the null character.
    ObjectPtr createObject(const std::string& kind, double x, double y) override {
        std::shared_ptr<mobile::MyGameObject> piece;
        switch (kind[0]) {
        case '!':
            piece = std::make_shared<Player>();
            break;
        case 'S':
            piece = std::make_shared<Stinger>();
            break;
        case 'K':
            piece = std::make_shared<Kitty>();
            break;
        case '#':
            piece = std::make_shared<UnbreakableTile>();
            break;
        case '%':
            piece = std::make_shared<BreakableTile>();
            break;
        case '.':
            piece = std::make_shared<Sand>();
            break;
        case '1':
            piece = std::make_shared<Crystal>();
            break;
        case 'o':
            piece = std::make_shared<ForcedObject>();
            break;
        case 's':
            piece = std::make_shared<Bomb>();
            break;
        case 'i':
            piece = std::make_shared<Ball>();
            break;
        case 'l':
            piece = std::make_shared<Lever>();
            break;
        case 'd':
            piece = std::make_shared<Door>();
            break;
        case 'v':
            piece = std::make_shared<Goal>();
            break;
        default:
            return nullptr;
        }
        piece->init("obj" + std::to_string(++m_serial), *this, x, y, nullptr);
        return piece;
    }

    void onEnterFrame() override {
        World::onEnterFrame();
        if (pause())
            return;
        // A blast's second phase may set off bombs, which queue blasts of their own.
        for (size_t i = 0, n = m_blasts.size(); i < n; ++i) {
            // The queue is rotated in place, and n is fixed first so that blasts added meanwhile
            // wait for the next frame. With counts 1 and 3, the first reaches 0 and fires; if that
            // queues a new blast of 5, the second turn still takes the 3, puts it back as 2, and
            // leaves 5, 2.
            if (--m_blasts.front().framesLeft <= 0)
                Explosion::blastSurvivors(*this, m_blasts.front().cells);
            else
                m_blasts.push_back(m_blasts.front());
            // The pop has to come last: blastSurvivors is given a reference to the front blast's
            // cells. That reference survives blasts queued during the call because push_back on a
            // deque does not move its elements; a vector could.
            m_blasts.pop_front();
        }
    }

private:
    struct Blast {
        mobile::Rect cells;
        int framesLeft;
    };
    Container m_container;
    platform::SeededRandom m_random{20270101};
    std::deque<Blast> m_blasts;
    // Unsigned, so removing a key that was not added, or finishing more balls than were added,
    // would wrap round to a huge count.
    unsigned m_keys = 0, m_balls = 0, m_ballsDone = 0;
    unsigned m_serial = 0;
};

void BM_EngineStepFullLevel(benchmark::State& state) {
    const int frames = static_cast<int>(state.range(0));
    platform::ManualClock clock;
    platform::Scheduler scheduler(clock);
    // Declared after the clock and the scheduler, so it is destroyed before the two objects it was
    // built on.
    BenchWorld world(clock, scheduler.ticker());
    void (PlayerController::*round[])() = {&PlayerController::moveRight,
                                           &PlayerController::moveDown, &PlayerController::moveLeft,
                                           &PlayerController::moveUp};
    for (auto _ : state) {
        state.PauseTiming();
        world.build();
        world.start();
        state.ResumeTiming();
        for (int f = 0; f < frames; ++f) {
            // A new leg starts every 45 frames: right at 0, down at 45, left at 90, up at 135, and
            // right again at 180. The former move is stopped before the next one is asked for.
            if (f % 45 == 0) {
                world.controller.stop();
                (world.controller.*round[(f / 45) % 4])();
            }
            platform::stepFrame(scheduler, clock);
        }
        state.PauseTiming();
        // The objects are counted before done() tears the world down, and both stay outside the
        // timed part.
        benchmark::DoNotOptimize(world.objects().size());
        world.done();
        state.ResumeTiming();
    }
    // An item is one display frame, so the reported rate is frames per second.
    state.SetItemsProcessed(state.iterations() * frames);
}

// The time shown is for all 10,000 frames together: 1000 ms would mean 0.1 ms a frame.
BENCHMARK(BM_EngineStepFullLevel)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
