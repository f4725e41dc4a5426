/*
 * Borrows the content of the view on top by moving the owned objects into its own groups, and
 * moves them back when another view is shown or the bar is destroyed. The view is kept as a raw
 * pointer beside a weak life token, which decides whether there is still a view to give anything
 * back to. Skin changes take another path: a style change only sets a flag, commitProperties()
 * swaps the skin, and measuring and layout then work with whichever skin is up.
 */
#include "platform/ui/ActionBar.h"

#include "platform/ui/Label.h"
#include "platform/ui/View.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
// Null entries are skipped, and the clear drops the emptied pointers so the source is not left
// with a list of nulls.
void moveAll(std::vector<std::unique_ptr<DisplayObject>>& from, Group& to) {
    for (auto& item : from)
        if (item)
            to.addChild(std::move(item));
    from.clear();
}

// Taking index 0 until nothing is left keeps the order, so content goes back as it was lent.
std::vector<std::unique_ptr<DisplayObject>> takeAll(Group& from) {
    std::vector<std::unique_ptr<DisplayObject>> out;
    while (from.numChildren() > 0)
        out.push_back(from.removeChildAt(0));
    return out;
}
} // namespace

ActionBar::ActionBar() = default;
ActionBar::~ActionBar() {
    release();
}

void ActionBar::createChildren() {
    m_navigation = addChild(std::make_unique<HGroup>());
    m_navigation->horizontalLayout().verticalAlign = Align::Center;
    m_title = addChild(std::make_unique<Label>());
    m_title->setStyle("color", double(0xFFFFFF));
    m_title->setStyle("fontSize", 20.0);
    m_action = addChild(std::make_unique<HGroup>());
    m_action->horizontalLayout().verticalAlign = Align::Center;
}

void ActionBar::styleChanged(const std::string& key) {
    UIComponent::styleChanged(key);
    if (key.empty() || key == "skinClass" || key == "styleName") {
        m_skinChanged = true;
        invalidateProperties();
    }
}

void ActionBar::commitProperties() {
    UIComponent::commitProperties();
    if (!m_skinChanged)
        return;
    m_skinChanged = false;
    ClassFactory factory = styleClass(getStyle("skinClass"));
    // Nothing to do when the same skin is already up, or when none was set and none is wanted. A
    // named skin that could not be made last time falls through and is tried again.
    if (factory.name == m_skinName && (m_skin || !factory))
        return;
    if (m_skin)
        removeChild(m_skin);
    m_skin = nullptr;
    m_skinName = factory.name;
    if (!factory)
        return;
    auto made = factory.create();
    // `made` lets go before the new pointer takes over, so the object has one owner. An object
    // that is not a UIComponent is deleted with `made` and leaves the bar without a skin. Index 0
    // puts the skin behind the groups and the title.
    if (auto* component = dynamic_cast<UIComponent*>(made.get())) {
        made.release();
        m_skin = addChildAt(std::unique_ptr<UIComponent>(component), 0);
    }
    invalidateSize();
    invalidateDisplayList();
}

void ActionBar::release() {
    if (!m_navigation)
        return;
    // Default navigation was made for the bar, so the view does not get it: removeChildren() below
    // drops it, along with lent content whose view no longer exists.
    if (m_lender && !m_lenderLife.expired()) {
        if (m_lentNavigation)
            m_lender->m_navigationContent = takeAll(*m_navigation);
        m_lender->m_actionContent = takeAll(*m_action);
    }
    m_navigation->removeChildren();
    m_action->removeChildren();
    m_lender = nullptr;
    m_lentNavigation = false;
}

void ActionBar::show(View* view, const ContentFactory& defaultNavigation) {
    // Giving back comes first even when the same view is shown again, because its lists must be
    // full before they are borrowed.
    release();
    if (!m_navigation || !view)
        return;
    m_lender = view;
    m_lenderLife = view->lifeToken();
    // An engaged but empty list is the view's own choice and keeps the default out. The list stays
    // engaged while its content is on loan.
    if (view->m_navigationContent) {
        m_lentNavigation = true;
        moveAll(*view->m_navigationContent, *m_navigation);
        view->m_navigationContent.emplace();
    } else if (defaultNavigation) {
        auto made = defaultNavigation();
        moveAll(made, *m_navigation);
    }
    moveAll(view->m_actionContent, *m_action);
    m_title->setText(view->title());
    invalidateSize();
    invalidateDisplayList();
}

void ActionBar::measure() {
    double h = getStyleNumber("actionBarHeight", 48);
    if (m_skin)
        h = std::max(h, m_skin->getExplicitOrMeasuredHeight());
    for (UIComponent* c : {static_cast<UIComponent*>(m_navigation),
                           static_cast<UIComponent*>(m_title), static_cast<UIComponent*>(m_action)})
        h = std::max(h, c->getExplicitOrMeasuredHeight());
    setMeasuredSize(m_navigation->getExplicitOrMeasuredWidth() +
                        m_title->getExplicitOrMeasuredWidth() +
                        m_action->getExplicitOrMeasuredWidth(),
                    h);
}

void ActionBar::updateDisplayList(double width, double height) {
    graphics().clear();
    if (m_skin) {
        m_skin->setLayoutBoundsSize(width, height);
        m_skin->setPosition(0, 0);
    } else {
        graphics().beginFill(std::uint32_t(getStyleNumber("backgroundColor", 0x2a1c12)));
        graphics().drawRect(0, 0, width, height);
        graphics().endFill();
    }
    double nw = m_navigation->getExplicitOrMeasuredWidth();
    double aw = m_action->getExplicitOrMeasuredWidth();
    m_navigation->setLayoutBoundsSize(nw, height);
    m_navigation->setPosition(0, 0);
    m_action->setLayoutBoundsSize(aw, height);
    m_action->setPosition(width - aw, 0);
    double tw = m_title->getExplicitOrMeasuredWidth(), th = m_title->getExplicitOrMeasuredHeight();
    m_title->setLayoutBoundsSize(tw, th);
    // Centred on the bar, but never over the content on either side.
    double x = std::clamp(std::round((width - tw) / 2), nw, std::max(nw, width - aw - tw));
    // With width 800, nw 50, aw 100 and tw 200, the centred 300 lies within 50 to 500 and stands.
    // With tw 700 the upper bound would be 0, and the max lifts it to 50, since std::clamp needs
    // its bounds in order.
    m_title->setPosition(x, std::round((height - th) / 2));
}

} // namespace platform
