/*
 * Stacks background, bubbles and content in that order, which is also their drawing order. After
 * construction, activate and deactivate touch the bubble layer only.
 */
#include "games/gorvix/views/skins/LavaSkin.h"

#include "games/gorvix/components/LavaBubblesGroup.h"

namespace gorvix {

LavaSkin::LavaSkin() {
    addBackground("LavaBackground");
    auto bubbles = std::make_unique<LavaBubblesGroup>();
    // Set before the layer is added, which makes its bubbles.
    bubbles->setNumBubbles(NUM_BUBBLES);
    m_bubbles = addLayer(std::move(bubbles));
    m_bubbles->setName("lavaBubles");
    m_bubbles->setPercentWidth(100);
    m_bubbles->setPercentHeight(100);
    addContentGroup();
    // Both states are declared without changes of their own, so the layers are the same in either.
    addState("disabled");
    addState("normal");
}

void LavaSkin::activate() {
    m_bubbles->start(20, 270, 780, 480);
}

void LavaSkin::deactivate() {
    m_bubbles->dispose();
}

} // namespace gorvix
