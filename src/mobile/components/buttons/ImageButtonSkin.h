#pragma once

#include "mobile/components/buttons/BaseButtonSkin.h"

namespace mobile {

/// A button skin of two pictures: `downBorderSkin` while the button is pressed and
/// `upBorderSkin` in every other state, stretched over the whole button. It switches at the
/// next layout, making a fresh picture of the wanted class and letting go of the old one; a
/// skin whose two classes are the same keeps its one picture. Subclasses set the two classes.
class ImageButtonSkin : public BaseButtonSkin {
public:
    const platform::ClassFactory& upBorderSkin() const { return m_upBorderSkin; }
    void setUpBorderSkin(platform::ClassFactory c) { m_upBorderSkin = std::move(c); }
    const platform::ClassFactory& downBorderSkin() const { return m_downBorderSkin; }
    void setDownBorderSkin(platform::ClassFactory c) { m_downBorderSkin = std::move(c); }

    /// The picture shown now, or null.
    platform::DisplayObject* currentPicture() const { return m_current; }
    bool changeFXGSkin() const { return m_changeFXGSkin; }

    std::string styleTypeName() const override { return "ImageButtonSkin"; }

protected:
    void commitCurrentState() override;
    void updateDisplayList(double width, double height) override;

    virtual void doBorderSwitch();
    virtual void doRemoveChild();
    virtual void doAddChild(platform::DisplayObjectContainer& container);
    virtual void layoutBorder(double width, double height);
    virtual void commitBorderState();
    virtual platform::ClassFactory getBorderClassForCurrentState() const;

    platform::ClassFactory m_upBorderSkin;
    platform::ClassFactory m_downBorderSkin;
    bool m_changeFXGSkin = false;
    platform::ClassFactory m_wanted;

private:
    platform::DisplayObject* m_current = nullptr;
    std::string m_currentClass;
};

} // namespace mobile
