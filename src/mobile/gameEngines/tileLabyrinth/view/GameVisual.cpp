/*
 * Drives one sprite from state names: a state is resolved through the visual map to an animation
 * entry, whose sheet comes from the view's cache and is handed to the sheet shape. Each frame
 * renders first and then lets the current effect act. Effects shift the sprite through an offset
 * kept apart from its logical position, so moving the piece and shaking it do not overwrite each
 * other.
 */
#include "mobile/gameEngines/tileLabyrinth/view/GameVisual.h"

#include "mobile/gameEngines/tileLabyrinth/view/ISpriteSheetCache.h"
#include "mobile/gameEngines/tileLabyrinth/view/IVisualEffect.h"
#include "mobile/gameEngines/tileLabyrinth/view/View.h"
#include "mobile/util/ArrayUtil.h"

#include "platform/display/Shape.h"

namespace mobile {

// The map is held by reference and must outlive the visual.
GameVisual::GameVisual(const VisualMap& map, double boxWidth, double boxHeight, unsigned plane,
                       const std::vector<std::string>& frames, platform::IRandom* random)
    : SpriteSheetShape(boxWidth, boxHeight), m_map(map), m_plane(plane) {
    if (!frames.empty() && random)
        m_fixedFrame = ArrayUtil::selectRandomly(frames, *random);
}

GameVisual::~GameVisual() = default;

void GameVisual::init(IView& view) {
    m_view = dynamic_cast<View*>(&view);
}

const VisualMapEntry* GameVisual::resolve(const VisualMap& map, const std::string& state,
                                          bool& invertX) {
    invertX = false;
    const VisualMapEntry* entry = map.find(state);
    if (!entry) {
        if (map.animations.empty())
            return nullptr;
        // An unknown state falls back to the first entry, but a mapping to an unknown name ends
        // with null.
        entry = &map.animations.front().second;
    }
    // The maps never loop; the bound only keeps a faulty one from hanging the game.
    for (std::size_t hops = 0; entry && hops <= map.animations.size(); ++hops) {
        // Each mirrored entry flips the result, the final one included: a mirrored mapping to a
        // mirrored animation shows it unmirrored.
        if (entry->invertX)
            invertX = !invertX;
        if (!entry->isMapping())
            return entry;
        entry = map.find(entry->mapto);
    }
    return nullptr;
}

void GameVisual::setAnimation(const std::string& state) {
    bool invert = false;
    const VisualMapEntry* entry = resolve(m_map, state, invert);
    // With nothing to show, the current animation stays.
    if (!entry)
        return;
    AnimData anim;
    anim.invertX = invert;
    anim.width = entry->w;
    anim.height = entry->h;
    anim.looping = entry->looping;
    if (m_view && m_view->spriteSheetCache())
        anim.sheet =
            m_view->spriteSheetCache()->createSpriteSheetData(entry->xml, entry->bmp, entry->id);
    // The fixed frame goes along with every change, so a new state cannot replace the frame picked
    // at construction.
    setAnim(anim, m_fixedFrame);
}

void GameVisual::enterFrame(double time) {
    renderNextFrame();
    if (m_effect)
        m_effect->frame(*this, time);
}

void GameVisual::onAnimEnd() {
    platform::Event event(IGameVisual::ANIM_END);
    dispatchEvent(event);
}

void GameVisual::setXY(double x, double y) {
    m_x = x;
    m_y = y;
    place();
}

void GameVisual::setOffset(double dx, double dy) {
    m_dx = dx;
    m_dy = dy;
    place();
}

void GameVisual::place() {
    shape().setPosition(m_x + m_dx, m_y + m_dy);
}

void GameVisual::setPause(bool paused) {
    if (paused)
        SpriteSheetShape::stop();
    else
        play();
}

void GameVisual::setEffect(std::shared_ptr<IVisualEffect> effect) {
    double now = m_view ? m_view->now() : 0;
    // The old effect stops before the new one starts, so its clean-up cannot undo what the new one
    // sets up.
    if (m_effect)
        m_effect->stop(*this, now);
    m_effect = std::move(effect);
    if (m_effect)
        m_effect->start(*this, now);
}

platform::DisplayObject* GameVisual::displayNode() {
    return &shape();
}

void GameVisual::dispose() {
    if (m_disposed)
        return;
    // Set before the effect is stopped, so a nested dispose() returns at once.
    m_disposed = true;
    // Moving the effect out leaves the member empty while stop() runs; the effect must accept time
    // 0 here.
    if (auto effect = std::move(m_effect))
        effect->stop(*this, 0);
    SpriteSheetShape::dispose();
    m_view = nullptr;
}

} // namespace mobile
