/*
 * Keeps one renderer per data item, with child index equal to item index. Setters only store and
 * flag, so several changes before a commit are handled in one pass. List relies on that index
 * match to turn a tap into a selection.
 */
#include "platform/ui/DataGroup.h"

#include "platform/display/TouchEvent.h"

namespace platform {

void DataGroup::setDataProvider(std::vector<std::any> items) {
    m_items = std::move(items);
    m_dataChanged = true;
    invalidateProperties();
}

void DataGroup::setItemRenderer(RendererFactory factory) {
    m_factory = std::move(factory);
    m_factoryChanged = true;
    invalidateProperties();
}

// Climbs from the object to the ancestor that is a direct child of this group. The group itself, a
// null or an object elsewhere gives -1.
int DataGroup::indexOfRendererHolding(const DisplayObject* object) const {
    for (const DisplayObject* o = object; o; o = o->parent())
        if (o->parent() == this)
            return getChildIndex(o);
    return -1;
}

void DataGroup::commitProperties() {
    Group::commitProperties();
    if (!m_dataChanged && !m_factoryChanged)
        return;
    // Renderers from the old factory cannot be reused, while a change of data alone keeps them.
    if (m_factoryChanged)
        removeChildren();
    m_dataChanged = m_factoryChanged = false;
    if (!m_factory) {
        removeChildren();
        return;
    }
    int n = int(m_items.size());
    // Going from 5 items to 3 removes renderers 4 and 3, then gives 0 to 2 their new data.
    while (numChildren() > n)
        removeChildAt(numChildren() - 1);
    for (int i = 0; i < n; ++i) {
        DisplayObject* r = i < numChildren() ? getChildAt(i) : addChild(m_factory());
        if (auto* item = dynamic_cast<IItemRenderer*>(r)) {
            item->setItemIndex(i);
            item->setData(m_items[std::size_t(i)]);
        }
    }
}

List::List() {
    m_group = setViewport(std::make_unique<DataGroup>(std::make_unique<VerticalLayout>()));
    m_group->addEventListener(TouchEvent::TOUCH_TAP, [this](Event& e) {
        int index = m_group->indexOfRendererHolding(dynamic_cast<DisplayObject*>(e.target()));
        // Taps outside the renderers or on the selected one announce nothing.
        if (index < 0 || index == m_selected)
            return;
        setSelectedIndex(index);
        dispatchEvent(Event(Event::CHANGE));
    });
}

void List::setSelectedIndex(int index) {
    if (index == m_selected)
        return;
    // A renderer that is not an IItemRenderer casts to null and is passed over, but the index
    // still changes.
    if (auto* old = dynamic_cast<IItemRenderer*>(m_group->rendererAt(m_selected)))
        old->setSelected(false);
    m_selected = index;
    if (auto* now = dynamic_cast<IItemRenderer*>(m_group->rendererAt(m_selected)))
        now->setSelected(true);
}

} // namespace platform
