#pragma once

#include "platform/ui/SkinnableComponent.h"

#include <string>

namespace platform {

class Label;

/// A push button: states "up", "over", "down" and "disabled". A press inside goes "down";
/// dragging out while pressed goes back "up", dragging in again "down"; a release inside is a
/// click (the stage's "click" event, which a disabled button never receives). Takes its
/// children's hits, so it is the target of its own clicks. The optional skin part
/// "labelDisplay" (a Label) shows `label`, "iconDisplay" may show an icon.
class Button : public SkinnableComponent {
public:
    Button();
    ~Button() override;

    const std::string& label() const { return m_label; }
    void setLabel(std::string label);

    /// Pressed with the pointer over it.
    bool isDown() const { return m_pressed && m_hovered; }
    /// The button Enter and Space press on its screen when the pointer is over no button.
    bool isDefault() const { return m_default; }
    void setDefault(bool d) { m_default = d; }
    void setEnabled(bool e) override;

    std::string getCurrentSkinState() const override;
    std::string styleTypeName() const override { return "Button"; }

protected:
    std::vector<SkinPart> skinParts() const override {
        return {{"labelDisplay", false}, {"iconDisplay", false}};
    }
    void partAdded(const std::string& name, DisplayObject* instance) override;
    void partRemoved(const std::string& name, DisplayObject* instance) override;
    /// Called on each click of an enabled button, before the click travels on.
    virtual void buttonClicked() {}

private:
    void release();

    std::string m_label;
    Label* m_labelDisplay = nullptr;
    bool m_pressed = false;
    bool m_hovered = false;
    bool m_default = false;
    ScopedListener m_stageUp;
};

/// A button that stays selected after a click and back again after the next one, announcing
/// "change". Its states add "AndSelected" to the button's while selected.
class ToggleButton : public Button {
public:
    bool selected() const { return m_selected; }
    void setSelected(bool s);
    std::string getCurrentSkinState() const override;
    std::string styleTypeName() const override { return "ToggleButton"; }

protected:
    void buttonClicked() override;

private:
    bool m_selected = false;
};

} // namespace platform
