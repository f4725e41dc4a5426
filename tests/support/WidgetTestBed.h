/*
 * Gives widgets under test white textures by class name: a test fills sizes first, then add() puts
 * a child on the stage and validates, and the resolver makes each texture on its first request.
 */
#pragma once

// A headless stage whose picture classes resolve to plain pictures of chosen sizes, for the
// widget and button-skin tests.
#include "platform/display/Texture.h"
#include "support/UiHarness.h"

#include <map>
#include <memory>
#include <string>

namespace widgettest {

struct WidgetTestBed : uitest::UiHarness {
    struct Size {
        int width, height;
        double density = 1;
    };
    std::map<std::string, Size> sizes;
    std::map<std::string, std::shared_ptr<platform::Texture>> made;

    explicit WidgetTestBed(platform::TextureCache* textures = nullptr) : UiHarness(textures) {
        ui->setPictureResolver([this](const std::string& name) -> platform::UIContext::Picture {
            auto it = sizes.find(name);
            if (it == sizes.end())
                return {};
            // The first request leaves a null slot here to fill; later ones share that texture, so
            // a size changed afterwards alters only the density returned.
            auto& texture = made[name];
            if (!texture)
                texture =
                    platform::Texture::create(it->second.width, it->second.height, 0xFFFFFFFF);
            return {texture, it->second.density};
        });
    }
    ~WidgetTestBed() { stage.removeChildren(); }

    template <class T> T* add(std::unique_ptr<T> child) {
        T* raw = stage.addChild(std::move(child));
        ui->validate();
        return raw;
    }
    void validate() { ui->validate(); }
};

} // namespace widgettest
