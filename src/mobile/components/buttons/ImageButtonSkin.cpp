/*
 * A state commit picks the wanted class and compares it with the one shown, raising a flag if they
 * differ. The next layout pass swaps the picture if the flag is up, then fits whatever picture
 * there is to the button. The display list owns the picture; m_current only points to it.
 */
#include "mobile/components/buttons/ImageButtonSkin.h"

#include "platform/display/Bitmap.h"

namespace mobile {

void ImageButtonSkin::commitCurrentState() {
    BaseButtonSkin::commitCurrentState();
    m_wanted = getBorderClassForCurrentState();
    commitBorderState();
    invalidateDisplayList();
}

platform::ClassFactory ImageButtonSkin::getBorderClassForCurrentState() const {
    return currentState() == "down" ? m_downBorderSkin : m_upBorderSkin;
}

// Raises the flag but never lowers it, so going down and back up between two layouts still makes a
// fresh picture.
void ImageButtonSkin::commitBorderState() {
    // "Instance of the wanted class" is told by the class name, as pictures of one class are
    // interchangeable.
    if (!m_current || m_currentClass != m_wanted.name)
        m_changeFXGSkin = true;
}

void ImageButtonSkin::updateDisplayList(double width, double height) {
    BaseButtonSkin::updateDisplayList(width, height);
    if (m_changeFXGSkin) {
        m_changeFXGSkin = false;
        doBorderSwitch();
    }
    // Runs on every pass, as the button's size can change without a switch.
    layoutBorder(width, height);
}

void ImageButtonSkin::doBorderSwitch() {
    doRemoveChild();
    doAddChild(*this);
}

void ImageButtonSkin::doRemoveChild() {
    if (!m_current)
        return;
    if (auto* bitmap = dynamic_cast<platform::Bitmap*>(m_current))
        bitmap->dispose(); // its handle only: the shared picture stays for other buttons
    removeChild(m_current);
    m_current = nullptr;
    m_currentClass.clear();
}

void ImageButtonSkin::doAddChild(platform::DisplayObjectContainer& container) {
    // An empty class leaves the button with no picture. As m_current is then null, the next state
    // commit asks for a switch again.
    if (!m_wanted)
        return;
    std::unique_ptr<platform::DisplayObject> picture = m_wanted.create();
    if (!picture)
        return;
    if (auto* bitmap = dynamic_cast<platform::Bitmap*>(picture.get()))
        bitmap->setSmoothing(true);
    m_currentClass = m_wanted.name;
    // Index 0 keeps the picture beneath the skin's other children.
    m_current = container.addChildAt(std::move(picture), 0);
}

void ImageButtonSkin::layoutBorder(double width, double height) {
    if (!m_current)
        return;
    m_current->setPosition(0, 0);
    // Components take their size through layout; other display objects are stretched by width and
    // height.
    if (auto* component = dynamic_cast<platform::UIComponent*>(m_current)) {
        component->setLayoutBoundsSize(width, height);
        return;
    }
    m_current->setWidth(width);
    m_current->setHeight(height);
}

} // namespace mobile
