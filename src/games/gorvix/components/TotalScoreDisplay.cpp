/*
 * Lays out a compass symbol and a text in a row and keeps the text in step with a list of numbers.
 * The value may be set before or after the children exist: createChildren() writes whatever is
 * stored by then, and later changes go straight to the text. The compass picture comes separately,
 * in a commit that finds a context with textures.
 */
#include "games/gorvix/components/TotalScoreDisplay.h"

#include "games/gorvix/skins/TotalScoreSkin.h"
#include "mobile/components/spriteSheet/BitmapText.h"
#include "mobile/components/spriteSheet/SpriteSheet.h"
#include "mobile/components/spriteSheet/SpriteSheetData.h"
#include "platform/core/Log.h"
#include "platform/ui/UIContext.h"

#include <stdexcept>

namespace gorvix {

TotalScoreDisplay::TotalScoreDisplay() {
    setSkinClass({"TotalScoreSkin", [] { return std::make_unique<TotalScoreSkin>(); }});
    auto row = std::make_unique<platform::HorizontalLayout>();
    row->gap = DEFAULT_GAP;
    row->setPadding(PADDING);
    row->verticalAlign = platform::Align::Center;
    setLayout(std::move(row));
}

TotalScoreDisplay::~TotalScoreDisplay() = default;

std::string TotalScoreDisplay::textOf(const std::vector<std::uint32_t>& value) {
    std::string text;
    // The separator precedes each element but the first, so {12, 45} gives "12/45", {12} gives
    // "12" and an empty list gives an empty text.
    for (std::size_t i = 0; i < value.size(); ++i)
        text += (i ? "/" : "") + std::to_string(value[i]);
    return text;
}

void TotalScoreDisplay::setValue(std::vector<std::uint32_t> value) {
    // An unchanged value ends here, without rebuilding the text.
    if (!setProperty(m_value, std::move(value), VALUE_CHANGE))
        return;
    // Null until createChildren() has run; the stored value is picked up there.
    if (m_bitmapText)
        m_bitmapText->setText(textOf(m_value));
}

void TotalScoreDisplay::createChildren() {
    SkinnableContainer::createChildren();
    m_compass = addElement(std::make_unique<mobile::SpriteSheet>());
    m_compass->setScaleX(COMPASS_SCALE);
    m_compass->setScaleY(COMPASS_SCALE);
    m_compass->setFrame(COMPASS_FRAME);
    m_bitmapText = addElement(std::make_unique<mobile::BitmapText>());
    m_bitmapText->setStyle("fontName", std::string("COUNTER_60"));
    m_bitmapText->setStyle("fontSize", FONT_SIZE);
    m_bitmapText->setText(textOf(m_value));
}

void TotalScoreDisplay::commitProperties() {
    // The compass atlas is read once the badge is on a stage with packaged pictures.
    if (m_compass && !m_compass->data() && !m_compassTried)
        if (platform::UIContext* ui = context(); ui && ui->textures()) {
            // Set before the load, so a failing atlas is tried and logged once rather than at
            // every commit. While there is no context or texture cache the flag stays false, and a
            // later commit gets its chance.
            m_compassTried = true;
            try {
                m_compass->setData(
                    mobile::SpriteSheetData::load(*ui->textures(), COMPASS_ATLAS, false));
            } catch (const std::runtime_error& error) {
                // The badge carries on without its symbol; the text does not depend on the atlas.
                platform::Log::warning(std::string("total score: ") + error.what());
            }
        }
    SkinnableContainer::commitProperties();
}

} // namespace gorvix
