/*
 * Renders a stage or a single node into a newly created Texture, and can write the stage picture
 * as a PNG.
 */
#include "platform/display/Snapshot.h"

#include "platform/display/Stage.h"
#include "platform/display/Texture.h"

#include <cmath>

namespace platform {

std::shared_ptr<Texture> Snapshot::ofStage(const Stage& stage) {
    auto picture = Texture::create(stage.stageWidth(), stage.stageHeight(),
                                   0xFF000000 | (stage.color() & 0xFFFFFF));
    picture->draw(stage);
    // SDL's blenders can leave the opaque background a shade short of full alpha.
    ColorTransform opaque;
    opaque.alphaOffset = 255;
    picture->applyColorTransform(opaque);
    return picture;
}

std::shared_ptr<Texture> Snapshot::ofNode(const DisplayObject& node) {
    Rect b = node.localBounds();
    if (node.maskRect())
        b = b.intersection(*node.maskRect());
    // Rounds up so a fractional edge keeps its pixel: 10.2 by 5 gives 11 by 5. Empty bounds still
    // yield a picture, at least 1 by 1.
    int w = int(std::ceil(b.width)), h = int(std::ceil(b.height));
    auto picture = Texture::create(std::max(1, w), std::max(1, h));
    // Bounds starting at (-5, 3) are shifted by (5, -3), putting their corner at the picture's
    // origin.
    if (!b.isEmpty())
        picture->draw(node, Matrix::translation(-b.x, -b.y));
    return picture;
}

bool Snapshot::stageToPNG(const Stage& stage, const std::filesystem::path& file) {
    return ofStage(stage)->savePNG(file);
}

} // namespace platform
