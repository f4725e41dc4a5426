#include "mobile/components/buttons/SpriteSheetButtonSkin.h"

#include "mobile/components/spriteSheet/SpriteSheet.h"
#include "mobile/components/spriteSheet/SpriteSheetButton.h"

#include <cmath>

namespace mobile {

SpriteSheetButtonSkin::SpriteSheetButtonSkin() = default;
SpriteSheetButtonSkin::~SpriteSheetButtonSkin() = default;

SpriteSheetButton* SpriteSheetButtonSkin::spriteSheetHost() const {
    return dynamic_cast<SpriteSheetButton*>(hostComponent());
}

void SpriteSheetButtonSkin::setHostComponent(platform::SkinnableComponent* host) {
    BaseButtonSkin::setHostComponent(host);
    m_dataListener.reset();
    if (host)
        m_dataListener =
            platform::ScopedListener(*host, SpriteSheetButton::DATA_CHANGE,
                                     [this](platform::Event&) { invalidateProperties(); });
}

void SpriteSheetButtonSkin::setSkinChanged() {
    m_skinChanged = true;
    invalidateProperties();
    invalidateSize();
    invalidateDisplayList();
}

void SpriteSheetButtonSkin::createChildren() {
    BaseButtonSkin::createChildren();
    auto sheet = std::make_unique<SpriteSheet>();
    // The atlas is the host's (often shared by a whole menu): never this skin's to dispose.
    sheet->setDisposeOnRemove(false);
    sheet->setDisposeReplacedData(false);
    m_sheet = addChild(std::move(sheet));
}

void SpriteSheetButtonSkin::commitProperties() {
    BaseButtonSkin::commitProperties();
    SpriteSheetButton* host = spriteSheetHost();
    // The host's "dataChange" brings this pass on before the host marks the skin changed, so
    // a new atlas is also told by comparing.
    if (m_sheet && host && (!m_sheet->data() || m_skinChanged || m_sheet->data() != host->data()))
        m_sheet->setData(host->data());
}

std::string SpriteSheetButtonSkin::frameForState() const {
    SpriteSheetButton* host = spriteSheetHost();
    if (!host)
        return {};
    return host->getStyleString(currentState() == "down" ? "frameDown" : "frameUp");
}

void SpriteSheetButtonSkin::commitCurrentState() {
    BaseButtonSkin::commitCurrentState();
    if (m_sheet && m_sheet->frame() != frameForState())
        m_skinChanged = true;
    invalidateDisplayList();
}

void SpriteSheetButtonSkin::measure() {
    if (!m_sheet || currentState() == "down")
        return; // pressing never changes the button's size
    setMeasuredSize(m_sheet->measuredWidth(), m_sheet->measuredHeight());
    setMeasuredMinSize(m_sheet->measuredWidth(), m_sheet->measuredHeight());
}

void SpriteSheetButtonSkin::updateDisplayList(double width, double height) {
    BaseButtonSkin::updateDisplayList(width, height);
    if (!m_skinChanged || !m_sheet)
        return;
    m_skinChanged = false;
    // The size the sheet had before this layout: the up frame at the scale it was drawn at.
    const double measuredW = m_sheet->measuredWidth(), measuredH = m_sheet->measuredHeight();
    m_sheet->setFrame(frameForState());
    const platform::StyleValue downScale =
        hostComponent() ? hostComponent()->getStyle("frameDownScale") : platform::StyleValue{};
    const double* s = std::get_if<double>(&downScale);
    if (currentState() == "down" && s) {
        m_sheet->setPosition(std::floor((width - measuredW * *s) / 2),
                             std::floor((height - measuredH * *s) / 2));
        m_sheet->setScaleX(*s);
        m_sheet->setScaleY(*s);
    } else {
        // Whatever the pressed scale was (1 included), the up frame goes back to the corner.
        m_sheet->setPosition(0, 0);
        m_sheet->setScaleX(1);
        m_sheet->setScaleY(1);
    }
    validateNow();
}

} // namespace mobile
