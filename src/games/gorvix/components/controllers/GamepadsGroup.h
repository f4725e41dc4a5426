#pragma once

#include "games/gorvix/components/controllers/Gamepad.h"
#include "mobile/util/IScaler.h"
#include "platform/display/Sprite.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace gorvix {

/// The direction pads of the game screen in one of four layouts, and the keyboard. Presses and
/// releases from both become at most two move events each: the newest press wins, and releasing
/// the moving direction falls back to the one direction still held.
class GamepadsGroup : public platform::Sprite {
public:
    /// The pads' side reaches this far past the group's edge.
    static constexpr double OVERHANG = 40;

    GamepadsGroup();
    ~GamepadsGroup() override;

    std::uint32_t controllerIndex() const { return m_controllerIndex; }
    void setControllerIndex(std::uint32_t index);
    /// "c1" .. "c4".
    const std::string& currentState() const { return m_state; }

    /// The group spans its parent's width; the screen's layout gives it and the pads' size.
    void setGroupWidth(double width);
    void setPadSize(double crossSide, double splitWidth, double splitHeight);

    /// Scales the group by the screen density, enlarged on big screens.
    void postConstruct(const mobile::IScaler& scaler);

    Gamepad& pad1() { return *m_pad1; }
    Gamepad& pad2() { return *m_pad2; }
    Gamepad& pad3() { return *m_pad3; }
    std::uint32_t keysHeld() const { return m_keys; }
    std::uint32_t activeDirection() const { return m_active; }

    /// The direction bit of a key code; 0 for keys that are no direction.
    static std::uint32_t keyToDirection(std::uint32_t keyCode);

private:
    void layout();
    void press(std::uint32_t k);
    void release(std::uint32_t k);
    void decide(std::uint32_t f);
    void send(const char* type);
    void onPadEvent(Gamepad& pad, platform::Event& e, std::uint32_t allowed);
    void onAdded();
    void onRemoved();

    Gamepad* m_pad1;
    Gamepad* m_pad2;
    Gamepad* m_pad3;
    std::uint32_t m_controllerIndex = 0;
    std::string m_state;
    double m_width = 800;
    std::uint32_t m_keys = 0;
    std::uint32_t m_active = 0;
    std::optional<std::map<int, std::uint32_t>> m_touchMap;
    platform::ScopedListener m_keyDown;
    platform::ScopedListener m_keyUp;
};

} // namespace gorvix
