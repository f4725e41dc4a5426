/*
 * Stacks a scroller, a lava strip and the dog, then sizes the two pictures when creation
 * completes, from the scaler's ratio. Both pictures ignore the mouse, so presses reach the
 * scroller beneath them. The fade-in touches the scroller alone.
 */
#include "games/gorvix/views/skins/ChapterSelectSkin.h"

#include "mobile/components/Scroller.h"
#include "mobile/util/IScaler.h"
#include "platform/inject/Injector.h"
#include "platform/ui/Effect.h"
#include "platform/ui/Image.h"
#include "platform/ui/UIContext.h"

#include <cmath>

namespace gorvix {

ChapterSelectSkin::ChapterSelectSkin() {
    m_scroller = addLayer(std::make_unique<mobile::Scroller>());
    m_scroller->setName("scroller");
    m_scroller->setPercentWidth(100);
    m_scroller->setPercentHeight(100);
    m_scroller->setOverhsootEnabled(false);
    auto content = std::make_unique<platform::Group>();
    content->setName("contentGroup");
    // This group takes the place of addContentGroup(): it is registered under the same part name,
    // but the base's contentGroup() stays null in this skin.
    platform::Group* viewport = m_scroller->setViewport(std::move(content));
    registerPart("scroller", m_scroller);
    registerPart("contentGroup", viewport);

    m_lava = addLayer(std::make_unique<platform::Image>());
    m_lava->setSource(std::string("ChapterSelectLava"));
    m_lava->setScaleMode(platform::Image::ScaleMode::Stretch);
    m_lava->setPercentWidth(100);
    m_lava->bottom = 0;
    m_lava->setMouseEnabled(false);

    m_tobbit = addLayer(std::make_unique<platform::Image>());
    m_tobbit->setSource(std::string("StaticTobbit"));
    m_tobbit->left = 0;
    m_tobbit->bottom = 0;
    m_tobbit->setMouseEnabled(false);
    addEventListener(CREATION_COMPLETE, [this](platform::Event&) { onCreationComplete(); });
}

ChapterSelectSkin::~ChapterSelectSkin() = default;

void ChapterSelectSkin::inject(platform::Injector& injector) {
    m_scaler = &injector.get<mobile::IScaler>();
}

// With a ratioX of 1.5 the dog is 300 square, reaching 60 past the left edge and 24 below the
// bottom, and the lava is 180 high. Without a scaler the ratio is 1.
void ChapterSelectSkin::onCreationComplete() {
    const double ratioX = m_scaler ? m_scaler->ratioX() : 1;
    m_tobbitSize = std::uint32_t(std::floor(TOBBIT_SIZE * ratioX));
    m_tobbit->setSize(m_tobbitSize, m_tobbitSize);
    m_tobbit->left = -0.2 * m_tobbitSize;
    m_tobbit->bottom = -0.08 * m_tobbitSize;
    // The lava strip keeps its proportions across the screen's width.
    m_lava->setExplicitHeight(120 * ratioX);
    // The fade needs the context's scheduler; with no context m_fade stays null and nothing fades.
    if (platform::UIContext* ctx = context()) {
        m_fade = std::make_unique<platform::Fade>(ctx->scheduler());
        m_fade->setTarget(m_scroller);
        m_fade->alphaFrom = 0;
        m_fade->alphaTo = 1;
        m_fade->duration = FADE_MS;
        m_fade->play();
    }
}

} // namespace gorvix
