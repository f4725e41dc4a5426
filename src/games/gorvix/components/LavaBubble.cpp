/*
 * Plays a single pass on request, over an atlas held in one static pointer that the first
 * successful load fills.
 */
#include "games/gorvix/components/LavaBubble.h"

#include "mobile/components/spriteSheet/SpriteSheetData.h"
#include "platform/core/Log.h"
#include "platform/ui/UIContext.h"

namespace gorvix {

LavaBubble::LavaBubble() {
    setRepeatCount(1);
    setAutoPlay(false);
}

std::shared_ptr<mobile::SpriteSheetData> LavaBubble::sharedData(platform::TextureCache& textures) {
    static std::shared_ptr<mobile::SpriteSheetData> s_data;
    // After a success the cache passed by later calls is ignored; a failed load leaves the pointer
    // null, so the next commit of a bubble without data tries again.
    if (!s_data) {
        try {
            s_data = mobile::SpriteSheetData::load(textures, ATLAS, false);
        } catch (const std::exception& e) {
            platform::Log::warning(std::string("lava bubbles: ") + e.what());
        }
    }
    return s_data;
}

void LavaBubble::commitProperties() {
    if (!data())
        if (platform::UIContext* ctx = context(); ctx && ctx->textures())
            setData(sharedData(*ctx->textures()));
    AnimatedSpriteSheet::commitProperties();
}

} // namespace gorvix
