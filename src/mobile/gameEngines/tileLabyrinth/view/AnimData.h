#pragma once

#include <memory>

namespace mobile {

class SheetAtlas;

/// One resolved animation: the atlas, whether it is mirrored, whether it loops and the nominal
/// frame size it is drawn for.
struct AnimData {
    std::shared_ptr<SheetAtlas> sheet;
    bool invertX = false;
    bool looping = false;
    unsigned width = 0;
    unsigned height = 0;
};

} // namespace mobile
