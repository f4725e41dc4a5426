#pragma once

#include "mobile/components/spriteSheet/BaseSpriteSheet.h"

#include <memory>
#include <string>

namespace mobile {

class SheetFrameData;

/// Shows one named frame of an atlas at the drawing scale; measures the untrimmed frame size
/// times that scale. A frame name the atlas lacks is a wrong asset or style: the properties
/// pass throws with the name in the message, once per change of frame, data or scale.
class SpriteSheet : public BaseSpriteSheet {
public:
    static constexpr const char* FRAME_CHANGE = "frameChange";

    const std::string& frame() const { return m_frame; }
    /// Empty: no frame.
    void setFrame(std::string name);

    std::string styleTypeName() const override { return "SpriteSheet"; }

protected:
    void commitProperties() override;
    void measure() override;
    void updateSpriteSheet(double unscaledWidth, double unscaledHeight) override;

private:
    std::string m_frame;
    std::shared_ptr<const SheetFrameData> m_frameData;
};

} // namespace mobile
