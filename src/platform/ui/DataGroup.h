#pragma once

#include "platform/ui/Group.h"
#include "platform/ui/Scroller.h"

#include <any>
#include <functional>
#include <memory>
#include <vector>

namespace platform {

/// What a data group's renderers answer to: the item they show and where it stands.
class IItemRenderer {
public:
    virtual ~IItemRenderer() = default;
    virtual void setData(const std::any& data) = 0;
    virtual void setItemIndex(int index) { (void)index; }
    virtual void setSelected(bool selected) { (void)selected; }
};

/// A group that shows one renderer per item of its data provider, made by its item-renderer
/// factory (renderers that are IItemRenderer get their item and index). Renderers are reused
/// when the items change; the group's layout places them.
class DataGroup : public Group {
public:
    using RendererFactory = std::function<std::unique_ptr<DisplayObject>()>;

    DataGroup() = default;
    explicit DataGroup(std::unique_ptr<LayoutBase> layout) : Group(std::move(layout)) {}

    const std::vector<std::any>& dataProvider() const { return m_items; }
    void setDataProvider(std::vector<std::any> items);
    void setItemRenderer(RendererFactory factory);
    /// Null outside the items (or before the next properties pass made it).
    DisplayObject* rendererAt(int index) const { return getChildAt(index); }
    /// The index of the renderer that holds `object`, or -1.
    int indexOfRendererHolding(const DisplayObject* object) const;

    std::string styleTypeName() const override { return "DataGroup"; }

protected:
    void commitProperties() override;

private:
    std::vector<std::any> m_items;
    RendererFactory m_factory;
    bool m_dataChanged = false;
    bool m_factoryChanged = false;
};

/// A scroller over a data group (vertical by default) whose renderers can be tapped to select
/// them: "change" follows a tap on a renderer that changed the selection.
class List : public Scroller {
public:
    List();
    DataGroup* dataGroup() const { return m_group; }
    int selectedIndex() const { return m_selected; }
    void setSelectedIndex(int index);

    std::string styleTypeName() const override { return "List"; }

private:
    DataGroup* m_group;
    int m_selected = -1;
};

} // namespace platform
