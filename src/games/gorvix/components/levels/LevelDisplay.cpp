/*
 * Setting data only records values; the visible parts wait for the commit pass. A change of tile
 * state raises m_stateChanged and asks for that pass, in which commitProperties first adds the
 * children the level calls for and then sizes and mirrors them. The shadow and background come
 * earlier, from createChildren, so place can use them without a null check.
 */
#include "games/gorvix/components/levels/LevelDisplay.h"

#include "games/gorvix/components/BitmapMilestone.h"
#include "games/gorvix/data/ILevel.h"
#include "games/gorvix/stats/LevelStats.h"
#include "platform/ui/Image.h"

namespace gorvix {

namespace {

// Hands ownership of the new image to the tile and returns a plain pointer for later changes. The
// offsets come as top, then left.
platform::Image* picture(platform::Group& tile, const char* name, double top, double left) {
    auto* image = tile.addElement(std::make_unique<platform::Image>());
    image->setSource(std::string(name));
    image->top = top;
    image->left = left;
    return image;
}

} // namespace

LevelDisplay::LevelDisplay() {
    setMouseChildren(false);
}

LevelDisplay::~LevelDisplay() = default;

void LevelDisplay::createChildren() {
    Group::createChildren();
    m_shadow = picture(*this, "Shadow", 15, 0);
    m_background = picture(*this, "Background", 0, 7);
}

void LevelDisplay::setData(const std::any& data) {
    if (const auto* tile = std::any_cast<LevelInnerData>(&data))
        setData(*tile);
}

void LevelDisplay::setData(const LevelInnerData& data) {
    m_level = data.level;
    m_index = data.index;
    setLabel(data.label);
    setTileState(data.state);
    dispatchEvent(platform::Event(DATA_CHANGE));
}

// The text reaches the number child when build runs, which a changed tile state brings about.
void LevelDisplay::setLabel(std::string label) {
    setProperty(m_label, std::move(label), LABEL_CHANGE);
}

// m_state starts empty, so the first "odd" or "even" counts as a change and leads to the first
// build.
void LevelDisplay::setTileState(const std::string& state) {
    if (state == m_state)
        return;
    m_state = state;
    m_stateChanged = true;
    invalidateProperties();
}

void LevelDisplay::commitProperties() {
    Group::commitProperties();
    if (!m_stateChanged)
        return;
    // Cleared before the work, so a later commit without a new state skips it.
    m_stateChanged = false;
    build();
    place();
}

void LevelDisplay::build() {
    if (m_level && m_level->unlocked()) {
        // The plate stands for all three children: number and stars are made with it, so one null
        // check covers them and keeps a second build from adding duplicates.
        if (!m_plate) {
            m_plate = picture(*this, "IndexBackground", 12, 20);
            m_number = addElement(std::make_unique<mobile::BitmapText>());
            m_number->setStyleName("font-counter");
            m_number->setStyle("fontSize", 40.0);
            // The tile is remade for every visit of the screen; its text need not outlive it.
            m_number->setDisposeOnRemove(true);
            m_stars = addElement(std::make_unique<BitmapMilestone>());
            m_stars->setStyleName("font-symbols");
            m_stars->setStyle("fontSize", 24.0);
        }
        m_number->setText(m_label);
        const LevelStats* stats = m_level->stats();
        // A level without stats shows zero stars.
        m_stars->setValue(stats ? std::int32_t(stats->bestMilestone()) : 0);
    } else if (!m_lock) {
        m_lock = picture(*this, "LevelLocked", 10, 17);
    }
}

void LevelDisplay::place() {
    const bool even = m_state == LevelInnerData::STATE_EVEN;
    const double flip = even ? -1 : 1;
    m_shadow->setScaleX(flip);
    m_background->setScaleX(flip);
    if (m_plate) {
        m_plate->setScaleY(0.54);
        // The plate's sign runs opposite to flip: an even tile has flip -1 but plate scale 0.42,
        // an odd one has 1 and -0.42.
        m_plate->setScaleX(even ? 0.42 : -0.42);
        m_number->verticalCenter = -20;
        m_number->horizontalCenter = even ? 0 : 10;
        m_stars->setPosition(even ? 28 : 38, 58);
        m_stars->setDeltaY(even ? 6 : -6);
    }
    if (m_lock)
        m_lock->setScaleX(flip);
    invalidateSize();
    invalidateDisplayList();
}

} // namespace gorvix
