#pragma once

#include "platform/ui/Skin.h"

#include <string>
#include <vector>

namespace platform {

/// A component that wears a skin. The skin class comes from the "skinClass" style (an inline
/// setStyle ranks above the style table), so changing the style name at run time can bring
/// another skin. The skin is made in the properties pass, becomes child 0, gets the host, and
/// hands over its parts; the skin's state follows getCurrentSkinState().
class SkinnableComponent : public UIComponent {
public:
    ~SkinnableComponent() override;

    Skin* skin() const { return m_skin; }
    void setSkinClass(ClassFactory factory) { setStyle("skinClass", std::move(factory)); }
    /// The skin state is asked for again in the next properties pass.
    void invalidateSkinState();
    virtual std::string getCurrentSkinState() const { return enabled() ? "normal" : "disabled"; }
    void setEnabled(bool e) override {
        UIComponent::setEnabled(e);
        invalidateSkinState();
    }

    std::string styleTypeName() const override { return "SkinnableComponent"; }

protected:
    struct SkinPart {
        std::string name;
        bool required = false;
    };
    /// The parts this component looks for in its skin; a missing required part throws.
    virtual std::vector<SkinPart> skinParts() const { return {}; }
    virtual void partAdded(const std::string& name, DisplayObject* instance) {
        (void)name;
        (void)instance;
    }
    virtual void partRemoved(const std::string& name, DisplayObject* instance) {
        (void)name;
        (void)instance;
    }
    virtual void attachSkin(std::unique_ptr<Skin> skin);
    virtual void detachSkin();

    void commitProperties() override;
    void measure() override;
    void updateDisplayList(double width, double height) override;
    void styleChanged(const std::string& key) override;

private:
    Skin* m_skin = nullptr;
    std::string m_skinClassName;
    bool m_skinChanged = true;
    bool m_skinStateInvalid = true;
};

} // namespace platform
