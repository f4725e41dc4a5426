#pragma once

#include "platform/ui/Group.h"

#include <functional>
#include <string>
#include <vector>

namespace platform {

class Label;
class View;

/// The bar over the views: navigation content on the left (the back button by default), the
/// active view's title in the middle, its action content on the right, on a filled band
/// (style "backgroundColor", 0xRRGGBB; "actionBarHeight", the least height, 48). Content a view
/// owns is lent while the view is on top and handed back when it leaves. A skin named by the
/// style "skinClass" is drawn behind the content in place of the band and sets the least height.
class ActionBar : public UIComponent {
public:
    using ContentFactory = std::function<std::vector<std::unique_ptr<DisplayObject>>()>;

    ActionBar();
    ~ActionBar() override;

    /// Shows the view's chrome; `defaultNavigation` makes the default navigation content.
    void show(View* view, const ContentFactory& defaultNavigation);
    /// Gives the lent content back to its view.
    void release();

    Label* titleDisplay() const { return m_title; }
    HGroup* navigationGroup() const { return m_navigation; }
    HGroup* actionGroup() const { return m_action; }

    std::string styleTypeName() const override { return "ActionBar"; }
    UIComponent* skin() const { return m_skin; }

protected:
    void createChildren() override;
    void commitProperties() override;
    void styleChanged(const std::string& key) override;
    void measure() override;
    void updateDisplayList(double width, double height) override;

private:
    HGroup* m_navigation = nullptr;
    HGroup* m_action = nullptr;
    Label* m_title = nullptr;
    UIComponent* m_skin = nullptr;
    std::string m_skinName;
    bool m_skinChanged = true;
    View* m_lender = nullptr;
    std::weak_ptr<const bool> m_lenderLife;
    bool m_lentNavigation = false;
};

} // namespace platform
