#pragma once

#include "mobile/components/spriteSheet/AnimatedSpriteSheet.h"

#include <memory>

namespace platform {
class TextureCache;
}

namespace gorvix {

/// One lava bubble swelling and bursting once per play. Every bubble of the process draws the
/// same atlas, which no bubble ever releases.
class LavaBubble : public mobile::AnimatedSpriteSheet {
public:
    static constexpr const char* ATLAS = "atlases/ui/lava_bubble";

    LavaBubble();

    /// The shared atlas, read on first use from the cache's assets; null when it is missing.
    static std::shared_ptr<mobile::SpriteSheetData> sharedData(platform::TextureCache& textures);

    std::string styleTypeName() const override { return "LavaBubble"; }

protected:
    /// Takes the shared atlas once the bubble is on a stage that has the assets.
    void commitProperties() override;
};

} // namespace gorvix
