#pragma once

#include "platform/ui/Button.h"

#include <memory>
#include <string>

namespace mobile {
class SpriteSheetData;
}

namespace gorvix {

/// A popup button drawn from two frames of the popup's atlas: `frameUp` normally and
/// `frameDown` while pressed (the frame names are styles, so a style sheet may change them),
/// at `frameScale`. It wears PopupButtonSkin, which also asks for the click sound on a press.
class PopupSheetButton : public platform::Button {
public:
    PopupSheetButton(std::string frameUp, std::string frameDown);

    const std::shared_ptr<mobile::SpriteSheetData>& data() const { return m_data; }
    void setData(std::shared_ptr<mobile::SpriteSheetData> data);
    double frameScale() const { return m_frameScale; }
    void setFrameScale(double scale);
    /// The frame the button shows in its current state.
    std::string currentFrame() const;

    std::string styleTypeName() const override { return "PopupSheetButton"; }

private:
    void redraw();

    std::shared_ptr<mobile::SpriteSheetData> m_data;
    double m_frameScale = 1;
};

} // namespace gorvix
