/*
 * Turns touches on a transparent rectangle into move events. A touch that begins is converted to
 * the pad's coordinates and then to a direction, and its id is remembered until it ends. The first
 * remembered touch installs an end listener on the stage, the last one to end removes it, and
 * leaving the stage drops both.
 */
#include "games/gorvix/components/controllers/Gamepad.h"

#include "games/gorvix/components/controllers/GamepadConsts.h"
#include "games/gorvix/components/controllers/GamepadEvent.h"
#include "platform/display/Stage.h"
#include "platform/display/TouchEvent.h"

#include <cmath>

namespace gorvix {

Gamepad::Gamepad(double width, double height, std::string type)
    : m_width(width), m_height(height), m_type(std::move(type)) {
    setMouseChildren(false);
    redraw();
    addEventListener(platform::TouchEvent::TOUCH_BEGIN,
                     [this](platform::Event& e) { onTouchBegin(e); });
    addEventListener(platform::Event::REMOVED_FROM_STAGE,
                     [this](platform::Event&) { onRemoved(); });
}

Gamepad::~Gamepad() = default;

// An unchanged type sends nothing; listeners told of a change already read the new type.
void Gamepad::setType(const std::string& type) {
    if (type == m_type)
        return;
    m_type = type;
    dispatchEvent(platform::Event(TYPE_CHANGE));
}

void Gamepad::setSize(double width, double height) {
    m_width = width;
    m_height = height;
    redraw();
}

void Gamepad::redraw() {
    // Fully transparent, yet every point of the rectangle takes touches.
    graphics().clear();
    graphics().beginFill(0x000000, 0.0);
    graphics().drawRect(0, 0, m_width, m_height);
    graphics().endFill();
}

// Only the first letter of the type counts. Points on the edges are inside; outside points and
// unknown types give an empty string.
std::string Gamepad::directionFor(const std::string& type, double x, double y, double w, double h) {
    if (x < 0 || x > w || y < 0 || y > h || type.empty())
        return {};
    switch (type[0]) {
    case 'c': {
        long long xi = static_cast<long long>(x), yi = static_cast<long long>(y);
        long long wi = static_cast<long long>(w), hi = static_cast<long long>(h);
        // The signs of a and b tell on which side of the two diagonals the point lies. At (100,
        // 190) in a 200 by 200 pad both are 18000, below both diagonals, so the move is down. The
        // exact centre gives zero twice and counts as up.
        long long a = wi * yi - hi * xi;
        long long b = wi * (yi - hi) + hi * xi;
        if (a > 0)
            return b > 0 ? GamepadConsts::MOVE_DOWN : GamepadConsts::MOVE_LEFT;
        return b > 0 ? GamepadConsts::MOVE_RIGHT : GamepadConsts::MOVE_UP;
    }
    case 'h':
        // The middle belongs to the right half: in a 200 wide pad, 99 is left and 100 is right.
        return x < std::floor(w / 2) ? GamepadConsts::MOVE_LEFT : GamepadConsts::MOVE_RIGHT;
    case 'v':
        return y < std::floor(h / 2) ? GamepadConsts::MOVE_UP : GamepadConsts::MOVE_DOWN;
    default:
        return {};
    }
}

void Gamepad::onTouchBegin(platform::Event& e) {
    auto& touch = static_cast<platform::TouchEvent&>(e);
    platform::Point local = globalToLocal({touch.stageX, touch.stageY});
    std::string direction = directionFor(m_type, local.x, local.y, m_width, m_height);
    if (direction.empty())
        return;
    // Remembered only once a direction is found, so a touch that gave no move sends no end either.
    m_touches[touch.touchPointID] = true;
    if (!m_stageEnd.active() && stage())
        m_stageEnd = platform::ScopedListener(
            *stage(), platform::TouchEvent::TOUCH_END,
            [this](platform::Event& ev) { onStageTouchEnd(ev); }, 100);
    dispatchEvent(GamepadEvent(direction, touch.touchPointID));
}

void Gamepad::onStageTouchEnd(platform::Event& e) {
    // A touch begun here ends its move wherever it is lifted, on the pad or beside it.
    auto& touch = static_cast<platform::TouchEvent&>(e);
    auto it = m_touches.find(touch.touchPointID);
    if (it == m_touches.end())
        return;
    m_touches.erase(it);
    if (m_touches.empty())
        m_stageEnd.reset();
    dispatchEvent(GamepadEvent(GamepadConsts::MOVE_END, touch.touchPointID));
}

// Sends no move end; touches still down are simply forgotten.
void Gamepad::onRemoved() {
    m_touches.clear();
    m_stageEnd.reset();
}

} // namespace gorvix
