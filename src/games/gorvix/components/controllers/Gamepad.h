#pragma once

#include "platform/display/Sprite.h"

#include <map>
#include <string>

namespace gorvix {

/// One rectangular touch area that turns where a touch begins into a direction: a cross, or
/// left and right halves ("h..."), or upper and lower halves ("v..."). A touch's end sends
/// "moveEnd" wherever the finger is lifted.
class Gamepad : public platform::Sprite {
public:
    static constexpr const char* TYPE_CHANGE = "typeChange";

    Gamepad(double width, double height, std::string type = "cross");
    ~Gamepad() override;

    const std::string& type() const { return m_type; }
    void setType(const std::string& type);
    void setSize(double width, double height);
    double padWidth() const { return m_width; }
    double padHeight() const { return m_height; }

    /// The move type for a point in the pad's own coordinates; empty when none.
    static std::string directionFor(const std::string& type, double x, double y, double w,
                                    double h);

private:
    void redraw();
    void onTouchBegin(platform::Event& e);
    void onStageTouchEnd(platform::Event& e);
    void onRemoved();

    double m_width;
    double m_height;
    std::string m_type;
    /// Touches begun on this pad and not yet ended.
    std::map<int, bool> m_touches;
    platform::ScopedListener m_stageEnd;
};

} // namespace gorvix
