/*
 * Puts the dog between the background and the content, so the content draws over it. The dog's
 * size and final place wait for creation to complete, when the scaler's ratio is applied.
 */
#include "games/gorvix/views/skins/LevelSelectSkin.h"

#include "mobile/util/IScaler.h"
#include "platform/inject/Injector.h"
#include "platform/ui/Image.h"

#include <cmath>

namespace gorvix {

LevelSelectSkin::LevelSelectSkin() {
    setMouseEnabled(false);
    addBackground("LevelBackground");
    m_tobbit = addLayer(std::make_unique<platform::Image>());
    m_tobbit->setSource(std::string("StaticTobbit"));
    m_tobbit->left = 0;
    m_tobbit->bottom = 0;
    addContentGroup();
    addEventListener(CREATION_COMPLETE, [this](platform::Event&) { onCreationComplete(); });
}

void LevelSelectSkin::inject(platform::Injector& injector) {
    m_scaler = &injector.get<mobile::IScaler>();
}

// With a ratioX of 1.25 the dog is 250 square, with left at -62.5 and bottom at -25. Without a
// scaler the ratio is 1.
void LevelSelectSkin::onCreationComplete() {
    const double ratioX = m_scaler ? m_scaler->ratioX() : 1;
    m_tobbitSize = std::uint32_t(std::floor(TOBBIT_SIZE * ratioX));
    m_tobbit->setSize(m_tobbitSize, m_tobbitSize);
    // Sitting in the lower left corner, half behind the edge, so the pages stay clear.
    m_tobbit->left = -0.25 * m_tobbitSize;
    m_tobbit->bottom = -0.1 * m_tobbitSize;
}

} // namespace gorvix
