#pragma once

#include "platform/ui/Group.h"
#include "platform/ui/Skin.h"

#include <string>

namespace platform {
class Image;
}

namespace gorvix {

/// The base of the screens' skins: layers stacked in drawing order in one group that fills the
/// skin, placed by their constraints. A screen skin is a background picture that covers the
/// view, its decoration, and the "contentGroup" part where the view's content goes.
class LayeredSkin : public platform::Skin {
public:
    LayeredSkin();
    ~LayeredSkin() override;

    platform::Group* layers() const { return m_layers; }
    platform::Group* contentGroup() const { return m_contentGroup; }

    std::string styleTypeName() const override { return "LayeredSkin"; }

protected:
    /// A picture covering the whole skin (cropped rather than stretched).
    platform::Image* addBackground(const std::string& picture);
    /// The content part, filling the skin, as the next layer.
    platform::Group* addContentGroup();
    template <class T> T* addLayer(std::unique_ptr<T> layer) {
        return m_layers->addElement(std::move(layer));
    }

    void updateDisplayList(double width, double height) override;

private:
    platform::Group* m_layers;
    platform::Group* m_contentGroup = nullptr;
};

} // namespace gorvix
