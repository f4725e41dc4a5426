#pragma once

#include "platform/ui/UIComponent.h"

#include <map>
#include <string>

namespace platform {

class SkinnableComponent;

/// The look of a skinnable component: a component of its own, child 0 of its host, sized to
/// it. It names its parts (children the host talks to: a label, a content group) and follows the
/// host's state; commitCurrentState() runs on each real state change.
class Skin : public UIComponent {
public:
    SkinnableComponent* hostComponent() const { return m_host; }
    virtual void setHostComponent(SkinnableComponent* host) { m_host = host; }

    void setCurrentState(const std::string& name) override;

    /// Parts are looked up by the host after the skin made its children.
    void registerPart(const std::string& name, DisplayObject* part) { m_parts[name] = part; }
    DisplayObject* part(const std::string& name) const;

    std::string styleTypeName() const override { return "Skin"; }

protected:
    virtual void commitCurrentState() {}

private:
    SkinnableComponent* m_host = nullptr;
    std::map<std::string, DisplayObject*> m_parts;
};

} // namespace platform
