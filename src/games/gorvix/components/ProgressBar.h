#pragma once

#include "platform/ui/UIComponent.h"

#include <optional>

namespace platform {
class Sprite;
}

namespace gorvix {

/// The game screen's bar of dropped iron balls: a trough, a fill and a frame, stacked, with the
/// fill shown from the left over `value` / `maxValue` of its width. The fill is cut by a mask
/// redrawn only when one of the two numbers changed.
class ProgressBar : public platform::UIComponent {
public:
    static constexpr double MARGIN_TOP = -2;
    static constexpr const char* MAX_VALUE_CHANGE = "maxValueChange";
    static constexpr const char* VALUE_CHANGE = "valueChange";

    ProgressBar();

    double maxValue() const { return m_maxValue; }
    /// Does not cap a value already stored.
    void setMaxValue(double maxValue);
    /// Not a number until set.
    double value() const { return m_value; }
    /// Compared before capping, then stored capped at `maxValue`.
    void setValue(double value);

    /// The rectangle the mask shows of the fill, in the bar's space; none while nothing of
    /// the fill shows.
    const std::optional<platform::Rect>& maskArea() const { return m_maskArea; }
    /// Width of the fill shown for these numbers and that fill width: none when the value is
    /// unset, not above 0, or the maximum is not above 0, so no division by zero is drawn.
    static std::optional<double> fillWidth(double value, double maxValue, double fillWidth);

    platform::DisplayObject* background() const { return m_background; }
    platform::DisplayObject* fill() const { return m_fill; }
    platform::DisplayObject* border() const { return m_border; }

    std::string styleTypeName() const override { return "ProgressBar"; }

protected:
    void createChildren() override;
    void measure() override;
    void updateDisplayList(double width, double height) override;

private:
    void maskChanged();

    double m_maxValue = 10;
    double m_value;
    bool m_maskDirty = true;
    std::optional<platform::Rect> m_maskArea;
    platform::DisplayObject* m_background = nullptr;
    platform::Sprite* m_fillHolder = nullptr;
    platform::DisplayObject* m_fill = nullptr;
    platform::DisplayObject* m_border = nullptr;
};

} // namespace gorvix
