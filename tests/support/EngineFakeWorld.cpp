/*
 * Builds a playable maze from rows of characters and records what the pieces ask of the world, so
 * tests can compare plain lists. One table maps characters to piece classes and serves both
 * directions: createObject reads it to make pieces, picture reads it to draw the grid back as
 * text. Sounds, scores, effects and signals are written down as they are requested, while
 * explosions and signals also act on the pieces. Each build starts these records afresh.
 */
#include "support/EngineFakeWorld.h"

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
#include "games/gorvix/model/Sand.h"
#include "games/gorvix/model/Stinger.h"
#include "games/gorvix/model/UnbreakableTile.h"

#include <functional>
#include <sstream>

namespace enginetest {

using namespace gorvix;

namespace {

struct PieceEntry {
    char c;
    std::function<std::shared_ptr<mobile::MyGameObject>()> make;
    bool (*is)(const mobile::GameObject*);
};

// Compares the exact dynamic type, so an object of a derived class is not taken for its base. The
// pointer must not be null.
template <class T> bool isExactly(const mobile::GameObject* o) {
    return typeid(*o) == typeid(T);
}

const std::vector<PieceEntry>& table() {
    static const std::vector<PieceEntry> entries = {
        {'!', [] { return std::make_shared<Player>(); }, isExactly<Player>},
        {'S', [] { return std::make_shared<Stinger>(); }, isExactly<Stinger>},
        {'K', [] { return std::make_shared<Kitty>(); }, isExactly<Kitty>},
        {'#', [] { return std::make_shared<UnbreakableTile>(); }, isExactly<UnbreakableTile>},
        {'%', [] { return std::make_shared<BreakableTile>(); }, isExactly<BreakableTile>},
        {'.', [] { return std::make_shared<Sand>(); }, isExactly<Sand>},
        {'1', [] { return std::make_shared<Crystal>(); }, isExactly<Crystal>},
        {'o', [] { return std::make_shared<ForcedObject>(); }, isExactly<ForcedObject>},
        {'s', [] { return std::make_shared<Bomb>(); }, isExactly<Bomb>},
        {'i', [] { return std::make_shared<Ball>(); }, isExactly<Ball>},
        {'l', [] { return std::make_shared<Lever>(); }, isExactly<Lever>},
        {'d', [] { return std::make_shared<Door>(); }, isExactly<Door>},
        {'v', [] { return std::make_shared<Goal>(); }, isExactly<Goal>},
    };
    return entries;
}

} // namespace

FakeGameWorld::FakeGameWorld(platform::IClock& clock, platform::EventDispatcher& ticker,
                             platform::IRandom& random)
    : World(clock, ticker), m_random(&random) {
    m_viewPlanes = 4;
}

// Tears down a world that is already up, then sizes the new one by the longest row: rows of 2 and
// 3 characters make a grid 3 wide and 2 high. The records are cleared after done() and before
// init(), so nothing noted during the teardown leaks into the new run.
void FakeGameWorld::build(const std::vector<std::string>& rows) {
    if (view())
        done();
    size_t cols = 0;
    for (const auto& r : rows)
        cols = std::max(cols, r.size());
    m_container = std::make_unique<FakeContainer>(cols * CELL, rows.size() * CELL);
    auto params = std::make_shared<mobile::WorldParams>();
    params->viewContainer = m_container.get();
    params->width = static_cast<unsigned>(cols);
    params->height = static_cast<unsigned>(rows.size());
    keys = balls = ballsDone = 0;
    exits = 0;
    sounds.clear();
    explosions.clear();
    effects.clear();
    scores.clear();
    signals.clear();
    // Without this, a layout that has no '!' would keep the player of the previous one.
    controller.setPlayer(nullptr);
    init(params);
    for (size_t y = 0; y < rows.size(); ++y)
        for (size_t x = 0; x < rows[y].size(); ++x) {
            // The cast gives null for a null result or another kind of piece, so only a Player
            // reaches the controller; with several in the layout the last one read wins.
            auto made = makeObject(std::string(1, rows[y][x]), double(x), double(y));
            if (auto dog = std::dynamic_pointer_cast<Player>(made))
                controller.setPlayer(dog);
        }
}

// Returns null for a kind that is not exactly one character of the table. The serial grows only
// for pieces really made and build does not reset it, so ids keep counting from one layout to the
// next.
mobile::World::ObjectPtr FakeGameWorld::createObject(const std::string& kind, double x, double y) {
    for (const PieceEntry& e : table()) {
        if (kind.size() == 1 && kind[0] == e.c) {
            auto piece = e.make();
            auto visual = std::make_shared<FakeVisual>(piece->z(), m_anims);
            piece->init("obj" + std::to_string(++m_serial), *this, x, y, visual);
            return piece;
        }
    }
    return nullptr;
}

// Finds the shared owner of a piece's sprite by comparing addresses among the visuals registered
// with the view; null when the sprite is not there or is not a FakeVisual.
std::shared_ptr<FakeVisual> FakeGameWorld::spriteOf(const mobile::GameObject& piece) {
    for (const auto& visual : nullView().visuals())
        if (visual.get() == static_cast<mobile::IVisual*>(piece.visual()))
            return std::dynamic_pointer_cast<FakeVisual>(visual);
    return nullptr;
}

// Draws the first object of each cell only, so others sharing the cell do not show. An empty cell,
// or a first object whose class is not in the table, becomes a space; without a grid the result is
// empty.
std::vector<std::string> FakeGameWorld::picture() const {
    std::vector<std::string> rows;
    if (!grid())
        return rows;
    for (int y = 0; y < grid()->rows(); ++y) {
        std::string row;
        for (int x = 0; x < grid()->cols(); ++x) {
            char c = ' ';
            const auto& objects = grid()->getEl(x, y)->objects();
            if (!objects.empty())
                for (const PieceEntry& e : table())
                    if (e.is(objects.front()))
                        c = e.c;
            row += c;
        }
        rows.push_back(row);
    }
    return rows;
}

// Works in two steps: creatures are hit at once, the rest when the animation ends. With the
// default 6-frame "explode" that is the fifth enterFrame of the effect.
void FakeGameWorld::createExplosion(const mobile::Rect& cells) {
    explosions.push_back(cells);
    mobile::Rect square = Explosion::effectSquare(cells);
    tileToViewRect(square);
    auto effect = createEffect("explode", square);
    // Keeps the original cells, because square has been converted for the view by now and the
    // second step needs the cells again.
    effect->setUserData(cells);
    std::weak_ptr<mobile::IGameVisual> weak = effect;
    // The listener is held by the visual itself, so capturing a shared pointer would make a cycle
    // and keep the visual alive for good.
    effect->events().addEventListener(
        mobile::IGameVisual::ANIM_END, [this, weak](platform::Event&) {
            auto visual = weak.lock();
            // An effect disposed before its end does not set off the second step.
            if (!visual || visual->isDisposed())
                return;
            Explosion::blastSurvivors(*this, std::any_cast<mobile::Rect>(visual->userData()));
        });
    Explosion::blastCreatures(*this, cells);
}

std::shared_ptr<mobile::IGameVisual> FakeGameWorld::createEffect(const std::string& name,
                                                                 const mobile::Rect& px) {
    // The effect is noted even when there is no view; then it is just not registered and the
    // caller holds the only reference.
    auto visual = std::make_shared<FakeVisual>(3, m_anims);
    std::ostringstream text;
    text << name << " " << px.x << " " << px.y << " " << px.width << " " << px.height;
    effects.push_back(text.str());
    if (view())
        view()->registerVisual(visual, px.x, px.y);
    visual->setAnimation(name);
    return visual;
}

// Plays and stops go into one list, which keeps their order relative to each other; the number
// passed last is not recorded.
void FakeGameWorld::createFXSound(const std::string& id, const std::string& asset, int) {
    sounds.push_back("play " + id + " " + asset);
}

void FakeGameWorld::stopFXSound(const std::string& id) {
    sounds.push_back("stop " + id);
}

void FakeGameWorld::addScore(const std::string& kind, double x, double y) {
    scores.push_back({kind, x, y});
}

// Notes the signal before passing it on, so signals sent in response come later in the list. A
// missing sender is written as "-".
void FakeGameWorld::sendSignal(const std::string& message, mobile::GameObject* sender) {
    signals.push_back(message + " " + (sender ? sender->id() : std::string("-")));
    accumulateForEachObject(
        [&](mobile::GameObject& o, int) {
            if (auto* piece = dynamic_cast<mobile::MyGameObject*>(&o))
                piece->signal(message, sender);
            // The walk is used only to visit the objects; the sum stays 0 and is ignored.
            return 0;
        },
        0);
}

std::shared_ptr<mobile::GameObject> FakeGameWorld::player() const {
    return controller.player();
}

} // namespace enginetest
