#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/Renderer.h"
#include "platform/display/Texture.h"

#include <memory>

namespace platform {

/// The picture a filtered object is drawn into, and the software renderer that draws it; kept
/// while the object's size stays, so its pictures are uploaded to that renderer only once.
struct DisplayObject::FilterCache {
    std::shared_ptr<Texture> picture;
    std::unique_ptr<Renderer> renderer;
    Rect bounds;
    DisplayObject::ColorMatrix filteredWith{};

    /// The object's picture (its own placement left out), filtered, covering `bounds`.
    const Texture* update(const DisplayObject& node);
};

} // namespace platform
