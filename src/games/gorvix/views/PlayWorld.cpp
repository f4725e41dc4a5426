/*
 * Adapts a MyWorld to the interface the game screen works with. Calls are forwarded to the world
 * or its player controller, while the world's state and timer events are sent out again as this
 * object's own, so listeners never need the world itself. The world draws through a container
 * wrapped around the screen's arena, which init puts into the parameters.
 */
#include "games/gorvix/views/PlayWorld.h"

#include "games/gorvix/model/MyWorld.h"

namespace gorvix {

PlayWorld::PlayWorld(platform::Scheduler& scheduler, platform::IRandom& random,
                     std::filesystem::path assetsRoot, mobile::ISoundPlayer& soundPlayer,
                     platform::DisplayObjectContainer& arena)
    : m_container(arena, 0, 0),
      m_world(std::make_unique<MyWorld>(scheduler, random, std::move(assetsRoot))) {
    m_world->setSoundPlayer(soundPlayer);
    m_state = platform::ScopedListener(*m_world, MyWorld::GAME_STATE, [this](platform::Event&) {
        dispatchEvent(platform::Event(GAME_STATE));
    });
    m_tick = platform::ScopedListener(*m_world, MyWorld::TIMER_TICK, [this](platform::Event&) {
        dispatchEvent(platform::Event(TIMER_TICK));
    });
}

// The listeners go first: an event sent by the world during done() would otherwise be dispatched
// from an object that is being destroyed.
PlayWorld::~PlayWorld() {
    m_state.reset();
    m_tick.reset();
    m_world->done();
}

// Works on a copy, so the caller's parameters stay untouched and any viewContainer set there is
// replaced by this object's own. The world gets a pointer to m_container, which is declared before
// m_world and therefore outlives it.
void PlayWorld::init(const MyWorldParams& params) {
    auto own = std::make_shared<MyWorldParams>(params);
    own->viewContainer = &m_container;
    m_world->init(std::move(own));
}

void PlayWorld::buildLevel() {
    m_world->buildLevel();
}

void PlayWorld::start() {
    m_world->start();
}

void PlayWorld::done() {
    m_world->done();
}

bool PlayWorld::pause() const {
    return m_world->pause();
}

void PlayWorld::setPause(bool paused) {
    m_world->setPause(paused);
}

// A static call on the class: the hint is not tied to this one world.
void PlayWorld::pauseHint(bool hold) {
    MyWorld::pauseHint(hold);
}

bool PlayWorld::hasView() const {
    return m_world->view() != nullptr;
}

std::string PlayWorld::gameState() const {
    return m_world->gameState();
}

std::int32_t PlayWorld::timeLeft() const {
    return m_world->timeLeft();
}

std::uint32_t PlayWorld::score() const {
    return m_world->score();
}

double PlayWorld::progress() const {
    return m_world->progress();
}

// The moves and stop() go to the player controller, which is asked for on each call rather than
// kept.
void PlayWorld::moveUp() {
    m_world->playerController().moveUp();
}

void PlayWorld::moveDown() {
    m_world->playerController().moveDown();
}

void PlayWorld::moveLeft() {
    m_world->playerController().moveLeft();
}

void PlayWorld::moveRight() {
    m_world->playerController().moveRight();
}

void PlayWorld::stop() {
    m_world->playerController().stop();
}

} // namespace gorvix
