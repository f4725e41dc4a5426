#pragma once

#include "platform/ui/UIComponent.h"

#include <memory>
#include <string>

namespace mobile {
class SpriteSheetData;
}

namespace gorvix {

/// One named frame of an atlas, drawn at `frameScale` (its natural size is the frame's
/// untrimmed size times that scale) and stretched to the size a layout gives. Nothing is drawn
/// while the atlas or the frame is missing.
class SheetFrameImage : public platform::UIComponent {
public:
    SheetFrameImage() = default;
    SheetFrameImage(std::shared_ptr<mobile::SpriteSheetData> data, std::string frame,
                    double frameScale = 1);

    const std::shared_ptr<mobile::SpriteSheetData>& data() const { return m_data; }
    void setData(std::shared_ptr<mobile::SpriteSheetData> data);
    const std::string& frame() const { return m_frame; }
    void setFrame(std::string frame);
    double frameScale() const { return m_frameScale; }
    void setFrameScale(double scale);

    /// Draws `frame` of `data` into `target`'s graphics, stretched to w x h.
    static void drawInto(platform::UIComponent& target, const mobile::SpriteSheetData* data,
                         const std::string& frame, double w, double h);
    /// The untrimmed size of a frame times `scale`; 0 x 0 when absent.
    static platform::Point frameSize(const mobile::SpriteSheetData* data, const std::string& frame,
                                     double scale);

protected:
    void measure() override;
    void updateDisplayList(double width, double height) override;

private:
    std::shared_ptr<mobile::SpriteSheetData> m_data;
    std::string m_frame;
    double m_frameScale = 1;
};

} // namespace gorvix
