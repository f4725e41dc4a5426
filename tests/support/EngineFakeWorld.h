#pragma once

#include "support/EngineFakeVisual.h"

#include "games/gorvix/model/PlayerController.h"
#include "mobile/gameEngines/tileLabyrinth/core/Tile.h"
#include "mobile/gameEngines/tileLabyrinth/core/World.h"
#include "mobile/gameEngines/tileLabyrinth/model/IGameWorld.h"
#include "mobile/gameEngines/tileLabyrinth/view/NullView.h"

#include "platform/core/Random.h"
#include "platform/core/Scheduler.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace enginetest {

/// A game world for rule tests: the real engine World with every game service recorded, a
/// character table of its own for small level snippets, and the two-phase blast run as the game
/// runs it (creatures at once, the rest when the blast's animation ends).
///
/// Characters: ! dog, S wanderer, K chaser, # unbreakable wall, % breakable wall, . sand,
/// 1 crystal, o boulder, s bomb, i iron ball, l lever, d door, v exit; anything else is empty.
class FakeGameWorld : public mobile::World, public mobile::IGameWorld {
public:
    static constexpr double CELL = 60;

    FakeGameWorld(platform::IClock& clock, platform::EventDispatcher& ticker,
                  platform::IRandom& random);

    /// A new play of these rows, cells of CELL pixels (the container fits them exactly).
    void build(const std::vector<std::string>& rows);
    void setAnims(std::map<std::string, FakeVisual::Anim> anims) { m_anims = std::move(anims); }

    void createExplosion(const mobile::Rect& cells) override;
    std::shared_ptr<mobile::IGameVisual> createEffect(const std::string& name,
                                                      const mobile::Rect& pixels) override;
    void createFXSound(const std::string& id, const std::string& asset, int loops = 0) override;
    void stopFXSound(const std::string& id) override;
    void addScore(const std::string& kind, double x, double y) override;
    void addKey() override { ++keys; }
    void removeKey() override { --keys; }
    unsigned countKeys() const override { return keys; }
    void addBall() override { ++balls; }
    void doneBall() override { ++ballsDone; }
    unsigned countRemainingBalls() const override { return balls - ballsDone; }
    void sendSignal(const std::string& message, mobile::GameObject* sender) override;
    void playerExit() override { ++exits; }
    std::shared_ptr<mobile::GameObject> player() const override;
    platform::IRandom& random() override { return *m_random; }
    void useRandom(platform::IRandom& random) { m_random = &random; }

    mobile::NullView& nullView() { return static_cast<mobile::NullView&>(*view()); }
    /// A piece's sprite, held so that it can be looked at after the piece is gone.
    std::shared_ptr<FakeVisual> spriteOf(const mobile::GameObject& piece);

    /// The newest piece of type T in cell (x, y), or none.
    template <class T> std::shared_ptr<T> at(int x, int y) const {
        if (mobile::Tile* tile = grid() ? grid()->getEl(x, y) : nullptr)
            for (mobile::GameObject* o : tile->objects())
                if (auto* t = dynamic_cast<T*>(o))
                    return std::static_pointer_cast<T>(t->shared_from_this());
        return nullptr;
    }
    /// The first registered piece of type T, or none.
    template <class T> std::shared_ptr<T> first() const {
        for (const auto& o : objects())
            if (auto t = std::dynamic_pointer_cast<T>(o))
                return t;
        return nullptr;
    }
    template <class T> int count() const {
        int n = 0;
        for (const auto& o : objects())
            n += dynamic_cast<T*>(o.get()) != nullptr;
        return n;
    }
    /// One character per cell, by the table above, of the newest registered piece; blank if none.
    std::vector<std::string> picture() const;

    gorvix::PlayerController controller;
    unsigned keys = 0, balls = 0, ballsDone = 0;
    int exits = 0;
    /// "play <id> <asset>" and "stop <id>".
    std::vector<std::string> sounds;
    /// The blasts asked for, in cells.
    std::vector<mobile::Rect> explosions;
    /// "<name> x y w h" of every effect shown.
    std::vector<std::string> effects;
    struct Score {
        std::string kind;
        double x, y;
    };
    std::vector<Score> scores;
    /// "<message> <sender id>".
    std::vector<std::string> signals;

protected:
    ObjectPtr createObject(const std::string& kind, double x, double y) override;

private:
    platform::IRandom* m_random;
    std::map<std::string, FakeVisual::Anim> m_anims = FakeVisual::defaultAnims();
    std::unique_ptr<FakeContainer> m_container;
    int m_serial = 0;
};

/// A clock, a frame source, a random source and a fake world, stepped one display frame at a
/// time.
struct EngineRig {
    platform::ManualClock clock;
    platform::Scheduler scheduler{clock};
    platform::SeededRandom seeded{7};
    std::unique_ptr<platform::ScriptedRandom> scripted;
    /// Makes the world draw these values, cycling.
    void script(std::vector<double> values) {
        scripted = std::make_unique<platform::ScriptedRandom>(std::move(values));
        world.useRandom(*scripted);
    }
    FakeGameWorld world{clock, scheduler.ticker(), seeded};

    void frame() { platform::stepFrame(scheduler, clock); }
    void frames(int n) { platform::stepFrames(scheduler, clock, n); }
    /// Frames until cond() holds; the number of frames, or -1 after limit frames.
    template <class F> int framesUntil(F&& cond, int limit = 600) {
        for (int i = 1; i <= limit; ++i) {
            frame();
            if (cond())
                return i;
        }
        return -1;
    }
};

} // namespace enginetest
