/*
 * Merges three touch pads and the keyboard into one stream of move events. Both sources set and
 * clear direction bits in one shared mask through press and release, and decide compares that mask
 * with the moving direction to send an end, a new move, or both. The controller index picks which
 * pads show and on which side. Input is taken only between being added to the stage and being
 * removed from it.
 */
#include "games/gorvix/components/controllers/GamepadsGroup.h"

#include "games/gorvix/components/controllers/GamepadConsts.h"
#include "games/gorvix/components/controllers/GamepadEvent.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/Stage.h"

#include <algorithm>
#include <bit>

namespace gorvix {

using C = GamepadConsts;

namespace {
constexpr std::uint32_t ALL = C::KEY_UP | C::KEY_RIGHT | C::KEY_DOWN | C::KEY_LEFT;
constexpr std::uint32_t KEY_I = 73, KEY_J = 74, KEY_K = 75, KEY_M = 77;
} // namespace

GamepadsGroup::GamepadsGroup() {
    m_pad1 = addChild(std::make_unique<Gamepad>(200, 200, "cross"));
    m_pad2 = addChild(std::make_unique<Gamepad>(200, 120, "horizontal"));
    m_pad3 = addChild(std::make_unique<Gamepad>(120, 200, "vertical"));
    struct Wiring {
        Gamepad* pad;
        std::uint32_t allowed;
    };
    for (Wiring w : {Wiring{m_pad1, ALL}, Wiring{m_pad2, C::KEY_LEFT | C::KEY_RIGHT},
                     Wiring{m_pad3, C::KEY_UP | C::KEY_DOWN}}) {
        // The pad and its mask are captured by value with each listener, so one handler serves all
        // three pads and still knows which sent the event.
        for (const char* type :
             {C::MOVE_UP, C::MOVE_RIGHT, C::MOVE_DOWN, C::MOVE_LEFT, C::MOVE_END})
            w.pad->addEventListener(
                type, [this, w](platform::Event& e) { onPadEvent(*w.pad, e, w.allowed); });
    }
    // Only the group's own arrival counts, not an event whose target is a pad.
    addEventListener(platform::Event::ADDED_TO_STAGE, [this](platform::Event& e) {
        if (e.target() == this)
            onAdded();
    });
    addEventListener(platform::Event::REMOVED_FROM_STAGE, [this](platform::Event& e) {
        if (e.target() == this)
            onRemoved();
    });
    // Comes last because layout needs the pads to exist; index 0 selects the same state as 1.
    setControllerIndex(0);
}

GamepadsGroup::~GamepadsGroup() = default;

void GamepadsGroup::setControllerIndex(std::uint32_t index) {
    m_controllerIndex = index;
    m_state = "c" + std::to_string(std::max<std::uint32_t>(1, index));
    layout();
}

void GamepadsGroup::setGroupWidth(double width) {
    m_width = width;
    layout();
}

void GamepadsGroup::setPadSize(double crossSide, double splitWidth, double splitHeight) {
    m_pad1->setSize(crossSide, crossSide);
    m_pad2->setSize(splitWidth, splitHeight);
    // The vertical pad is the horizontal one turned, so width and height swap: 200 by 120 becomes
    // 120 by 200.
    m_pad3->setSize(splitHeight, splitWidth);
    layout();
}

void GamepadsGroup::layout() {
    auto atLeft = [](Gamepad* pad) { pad->setX(-OVERHANG); };
    // With a group width of 800 and a 200 wide pad, x is 640, so the pad ends at 840, 40 past the
    // edge.
    auto atRight = [this](Gamepad* pad) { pad->setX(m_width - pad->padWidth() + OVERHANG); };
    bool cross = m_state == "c1" || m_state == "c2";
    m_pad1->setVisible(cross);
    m_pad2->setVisible(!cross);
    m_pad3->setVisible(!cross);
    if (m_state == "c1")
        atRight(m_pad1);
    else if (m_state == "c2")
        atLeft(m_pad1);
    else if (m_state == "c3") {
        atLeft(m_pad2);
        atRight(m_pad3);
    } else if (m_state == "c4") {
        atRight(m_pad2);
        atLeft(m_pad3);
    }
}

void GamepadsGroup::postConstruct(const mobile::IScaler& scaler) {
    double scale = scaler.ratioDPI();
    // At or above the diagonal limit the density ratio grows by the factor: a ratio of 2 becomes
    // 2.6.
    if (scaler.diagonalInches() >= C::SCALE_WHEN_DIAGONAL)
        scale *= C::SCALE_WHEN_FACTOR;
    setScaleX(scale);
    setScaleY(scale);
}

std::uint32_t GamepadsGroup::keyToDirection(std::uint32_t code) {
    using K = platform::Keyboard;
    switch (code) {
    case K::UP:
    case K::W:
    case KEY_I:
        return C::KEY_UP;
    case K::RIGHT:
    case K::D:
    case KEY_K:
        return C::KEY_RIGHT;
    case K::DOWN:
    case K::S:
    case KEY_M:
        return C::KEY_DOWN;
    case K::LEFT:
    case K::A:
    case KEY_J:
        return C::KEY_LEFT;
    default:
        return 0;
    }
}

void GamepadsGroup::send(const char* type) {
    dispatchEvent(platform::Event(type));
}

// A press passes its own bit, a release passes all bits still held. If the moving direction is
// among them nothing changes; otherwise the move ends and a new one starts only when exactly one
// bit qualifies. Holding left (8) and pressing up (1) sends an end, then up; releasing up sends an
// end, then left.
void GamepadsGroup::decide(std::uint32_t f) {
    if (m_active) {
        if (f & m_active)
            return;
        m_active = 0;
        send(C::MOVE_END);
    }
    std::uint32_t g = m_keys & f;
    // With two directions left after a release neither is chosen, and movement waits for the next
    // change.
    if (std::popcount(g) == 1) {
        m_active = g;
        send(C::keyToMoveCode(g));
    }
}

void GamepadsGroup::press(std::uint32_t k) {
    m_keys |= k;
    decide(k);
}

void GamepadsGroup::release(std::uint32_t k) {
    // The bit must be cleared before deciding, or the released direction would still count as
    // held.
    m_keys &= ~k;
    decide(m_keys);
}

void GamepadsGroup::onPadEvent(Gamepad& pad, platform::Event& e, std::uint32_t allowed) {
    if (!m_touchMap || !pad.visible())
        return; // off the stage, or a pad the layout hides
    auto& ev = static_cast<GamepadEvent&>(e);
    if (e.type() == C::MOVE_END) {
        std::uint32_t k = 0;
        auto it = m_touchMap->find(ev.touchPointID());
        // The end event carries no direction, so the bit to release is looked up by touch id.
        if (it != m_touchMap->end()) {
            k = it->second;
            m_touchMap->erase(it);
        }
        release(k);
        return;
    }
    std::uint32_t k = C::moveCodeToKey(e.type());
    if (!(k & allowed))
        return;
    (*m_touchMap)[ev.touchPointID()] = k;
    press(k);
}

void GamepadsGroup::onAdded() {
    // A fresh, empty map also marks the group as being on the stage, which the pad handler checks.
    m_touchMap.emplace();
    platform::Stage* s = stage();
    if (!s)
        return;
    m_keyDown =
        platform::ScopedListener(*s, platform::KeyboardEvent::KEY_DOWN, [this](platform::Event& e) {
            press(keyToDirection(static_cast<platform::KeyboardEvent&>(e).keyCode));
        });
    m_keyUp =
        platform::ScopedListener(*s, platform::KeyboardEvent::KEY_UP, [this](platform::Event& e) {
            release(keyToDirection(static_cast<platform::KeyboardEvent&>(e).keyCode));
        });
}

// Held bits are dropped without sending a move end, so the group starts with nothing held when it
// is added again.
void GamepadsGroup::onRemoved() {
    m_keyDown.reset();
    m_keyUp.reset();
    m_touchMap.reset();
    m_keys = 0;
    m_active = 0;
}

} // namespace gorvix
