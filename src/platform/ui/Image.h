#pragma once

#include "platform/ui/UIComponent.h"

#include <memory>
#include <string>

namespace platform {

class Texture;

/// A picture sized by layout. The source is a texture or a picture id (looked up through the
/// UI context when the image is on the stage). Its natural size is the picture's pixels divided
/// by its density. Scale modes: "stretch" fills the box, "letterbox" fits the whole picture
/// inside it (default), "zoom" covers the box and crops what overflows; the picture is centred.
class Image : public UIComponent {
public:
    enum class ScaleMode { Stretch, Letterbox, Zoom };

    Image() = default;
    explicit Image(std::shared_ptr<Texture> texture, double density = 1);

    void setSource(std::shared_ptr<Texture> texture, double density = 1);
    void setSource(const std::string& pictureId);
    void clearSource() { setSource(std::shared_ptr<Texture>{}); }
    const std::shared_ptr<Texture>& texture() const { return m_texture; }

    void setScaleMode(ScaleMode m);
    bool smooth() const { return m_smooth; }
    void setSmooth(bool s);

    std::string styleTypeName() const override { return "Image"; }

    static constexpr const char* READY = "ready";

protected:
    void commitProperties() override;
    void measure() override;
    void updateDisplayList(double width, double height) override;

private:
    std::shared_ptr<Texture> m_texture;
    double m_density = 1;
    std::string m_pictureId;
    bool m_idPending = false;
    ScaleMode m_scaleMode = ScaleMode::Letterbox;
    bool m_smooth = true;
};

} // namespace platform
