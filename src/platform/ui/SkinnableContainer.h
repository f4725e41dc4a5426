#pragma once

#include "platform/ui/Group.h"
#include "platform/ui/SkinnableComponent.h"

#include <memory>

namespace platform {

/// A skinnable component with content: its elements live in its content group, which keeps
/// them and its layout across skin changes. Without a skin the content group fills the
/// component; a skin that shows content names a "contentGroup" part where the content group is
/// put (filling it).
class SkinnableContainer : public SkinnableComponent {
public:
    SkinnableContainer();
    ~SkinnableContainer() override;

    Group* contentGroup() const { return m_group; }
    template <class T> T* addElement(std::unique_ptr<T> e) {
        return m_group->addChild(std::move(e));
    }
    template <class T> T* addElementAt(std::unique_ptr<T> e, int i) {
        return m_group->addChildAt(std::move(e), i);
    }
    std::unique_ptr<DisplayObject> removeElement(DisplayObject* e) {
        return m_group->removeChild(e);
    }
    int numElements() const { return m_group->numChildren(); }
    DisplayObject* getElementAt(int i) const { return m_group->getChildAt(i); }
    void setLayout(std::unique_ptr<LayoutBase> layout) { m_group->setLayout(std::move(layout)); }
    LayoutBase& layout() const { return m_group->layout(); }

    std::string styleTypeName() const override { return "SkinnableContainer"; }

protected:
    std::vector<SkinPart> skinParts() const override { return {{"contentGroup", false}}; }
    void partAdded(const std::string& name, DisplayObject* instance) override;
    void partRemoved(const std::string& name, DisplayObject* instance) override;
    void createChildren() override;
    void measure() override;
    void updateDisplayList(double width, double height) override;

private:
    void placeGroup(DisplayObjectContainer* holder);

    Group* m_group;
    std::unique_ptr<Group> m_parked;
    bool m_inSkin = false;
};

} // namespace platform
