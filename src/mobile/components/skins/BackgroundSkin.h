#pragma once

#include "platform/ui/Group.h"
#include "platform/ui/Skin.h"

namespace mobile {

/// A skin that shows one picture, the class the host's "skinImage" style names (the same in
/// every state), stretched inside the host less the "skinPadding" on each side. It draws nothing
/// else, and is half transparent in the host's disabled states. On a container it also holds
/// the container's content in a group that fills it. The pager's dots wear it.
class BackgroundSkin : public platform::Skin {
public:
    void setHostComponent(platform::SkinnableComponent* host) override;
    /// The content group (only with a container host).
    platform::Group* contentGroup() const { return m_contentGroup; }

    /// The picture shown now, or null.
    platform::DisplayObject* picture() const { return m_picture; }
    const platform::ClassFactory& pictureClass() const { return m_pictureClass; }

    /// The class a "skinImage" value names: a picture class, or a picture name as text.
    static platform::ClassFactory imageClass(const platform::StyleValue& value);
    /// The padding a "skinPadding" value gives; anything that is not a number counts as 0.
    static double padding(const platform::StyleValue& value);

    std::string styleTypeName() const override { return "BackgroundSkin"; }

protected:
    void commitCurrentState() override;
    void measure() override;
    void updateDisplayList(double width, double height) override;

private:
    platform::StyleValue hostStyle(const std::string& key) const;
    void replacePicture(platform::ClassFactory wanted);

    platform::DisplayObject* m_picture = nullptr;
    platform::ClassFactory m_pictureClass;
    platform::Group* m_contentGroup = nullptr;
};

} // namespace mobile
