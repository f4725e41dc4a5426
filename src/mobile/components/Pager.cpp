/*
 * Setters record a change and raise dirty flags, and the work waits for the later passes.
 * commitProperties turns the scale factors into dot size, gap and font size, then
 * updateDisplayList places the dots and after that marks one. The marking step indexes the dot
 * list, so it relies on the layout step having grown that list to the page count first.
 */
#include "mobile/components/Pager.h"

#include "mobile/components/skins/BackgroundSkin.h"
#include "mobile/components/spriteSheet/BitmapText.h"
#include "mobile/lib/Picture.h"
#include "platform/ui/SkinnableComponent.h"

#include <cmath>
#include <string>

namespace mobile {

Pager::Pager() = default;
Pager::~Pager() = default;

void Pager::setNumPages(std::uint32_t numPages) {
    if (setProperty(m_numPages, numPages, NUM_PAGES_CHANGE))
        dotsChanged();
}

void Pager::setValue(std::int32_t value) {
    if (!setProperty(m_value, value, VALUE_CHANGE))
        return;
    // A new page moves only the mark, so neither the sizes nor the dot layout are redone.
    m_markDirty = true;
    invalidateDisplayList();
}

void Pager::setGap(std::int32_t gap) {
    if (setProperty(m_gap, gap, GAP_CHANGE))
        dotsChanged();
}

void Pager::setScaleX(double s) {
    setFactor(m_scaleX, s);
}

void Pager::setScaleY(double s) {
    setFactor(m_scaleY, s);
}

void Pager::setFactor(double& factor, double s) {
    // The comparison is with the last accepted factor, so small steps add up: from 1.0, a call
    // with 1.0005 is dropped, but 1.0012 after it is taken.
    if (std::abs(s - factor) <= EPSILON)
        return;
    factor = s;
    dotsChanged();
}

void Pager::dotsChanged() {
    m_dotsDirty = true;
    invalidateProperties();
    invalidateSize();
    invalidateDisplayList();
}

void Pager::createChildren() {
    Group::createChildren();
    m_contentGroup = addChild(std::make_unique<platform::Group>());
    m_contentGroup->setMouseEnabled(false);
    m_contentGroup->setMouseChildren(false);
    m_number = m_contentGroup->addChild(std::make_unique<BitmapText>());
    m_number->setStyle("fontName", std::string("COUNTER_60"));
    m_number->verticalCenter = 0;
    m_number->horizontalCenter = 0;
}

void Pager::commitProperties() {
    Group::commitProperties();
    // The flag is only read here; updateDisplayList still needs it and clears it.
    if (!m_dotsDirty)
        return;
    // Cut to whole units: at scale 1.3 a cell is 46 wide, not 46.8.
    m_dotWidth = std::uint32_t(std::trunc(CELL_SIZE * m_scaleX));
    m_dotHeight = std::uint32_t(std::trunc(CELL_SIZE * m_scaleY));
    m_layoutGap = std::int32_t(std::trunc(m_gap * m_scaleX));
    m_fontSize = FONT_SIZE * m_scaleY;
    m_contentGroup->setExplicitHeight(CELL_SIZE * m_scaleY);
    m_number->setStyle("fontSize", m_fontSize);
}

void Pager::showImage(platform::SkinnableComponent& dot, const char* image) {
    dot.setStyle("skinImage", Picture::pictureClass(image));
}

void Pager::layoutDots() {
    while (m_dots.size() < m_numPages) {
        auto dot = std::make_unique<platform::SkinnableComponent>();
        dot->setSkinClass({"BackgroundSkin", [] { return std::make_unique<BackgroundSkin>(); }});
        showImage(*dot, DOT_INACTIVE);
        // Inserted at the bottom of the child list but at the end of m_dots, so m_dots is in page
        // order and the child order is not.
        m_dots.push_back(addChildAt(std::move(dot), 0));
    }
    double contentWidth = 0;
    for (std::uint32_t i = 0; i < m_numPages; ++i) {
        platform::SkinnableComponent* dot = m_dots[i];
        dot->setSize(m_dotWidth, m_dotHeight);
        // The sum is done in double because a negative gap added to the unsigned width would wrap
        // around.
        dot->setPosition(double(i) * (double(m_dotWidth) + m_layoutGap), 0);
        // Dots stay below the number.
        if (getChildIndex(dot) > getChildIndex(m_contentGroup))
            setChildIndex(dot, getChildIndex(m_contentGroup));
        // Ends at the last dot's right edge, with no gap after it: three dots of 36 with gap 4
        // give 80 + 36 = 116. With no pages it stays 0.
        contentWidth = dot->x() + m_dotWidth;
    }
    m_contentGroup->setExplicitWidth(contentWidth);
}

void Pager::centreNumber() {
    if (m_marked < 0)
        return;
    platform::SkinnableComponent* target = m_dots[std::size_t(m_marked)];
    double contentWidth = m_contentGroup->explicitWidth().value_or(0);
    // The offset is measured from the group's middle: for the third of three dots of 36 with gap
    // 4, 80 + 18 - 58 = 40.
    m_number->horizontalCenter =
        target->x() + std::trunc(double(m_dotWidth) / 2) - std::trunc(contentWidth / 2);
    m_contentGroup->invalidateDisplayList();
}

// With 3 pages, value 7 marks dot 2 and -5 marks dot 0; with no pages the target is -1. The sign
// is tested before the unsigned cast, which would turn a negative value into a huge one.
void Pager::markDot(bool dotsMoved) {
    int target = -1;
    if (m_numPages > 0)
        target = m_value < 0                            ? 0
                 : std::uint32_t(m_value) >= m_numPages ? int(m_numPages) - 1
                                                        : int(m_value);
    if (target == m_marked) {
        // Dots laid out anew move under the number: it follows its dot.
        if (dotsMoved)
            centreNumber();
        return;
    }
    if (m_marked >= 0)
        showImage(*m_dots[std::size_t(m_marked)], DOT_INACTIVE);
    // Set before centreNumber runs, since that reads m_marked to find the dot.
    m_marked = target;
    if (target < 0) {
        m_number->setText("");
        return;
    }
    showImage(*m_dots[std::size_t(target)], DOT_ACTIVE);
    m_number->setText(std::to_string(target + 1));
    centreNumber();
}

void Pager::updateDisplayList(double width, double height) {
    (void)width;
    (void)height;
    bool dotsMoved = false;
    if (m_dotsDirty) {
        m_dotsDirty = false;
        // A changed page count can change which dot is marked even when the value stays the same,
        // so a new layout also asks for marking.
        m_markDirty = true;
        dotsMoved = true;
        layoutDots();
    }
    if (m_markDirty) {
        m_markDirty = false;
        markDot(dotsMoved);
    }
    // Comes last because layoutDots sets the explicit width read here.
    m_contentGroup->setLayoutBoundsSize(m_contentGroup->explicitWidth().value_or(0),
                                        m_contentGroup->explicitHeight().value_or(0));
    m_contentGroup->setPosition(0, 0);
}

} // namespace mobile
