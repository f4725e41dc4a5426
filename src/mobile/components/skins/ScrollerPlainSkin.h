#pragma once

#include "platform/ui/Skin.h"

namespace mobile {

/// A bare scroller skin: no scroll bars, nothing drawn of its own, except an opaque black fill
/// over its bounds while a picture of it is taken for a highlight.
class ScrollerPlainSkin : public platform::Skin {
public:
    void beginHighlightCapture();
    void endHighlightCapture();

    std::string styleTypeName() const override { return "ScrollerPlainSkin"; }
};

} // namespace mobile
