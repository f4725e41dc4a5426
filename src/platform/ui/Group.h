#pragma once

#include "platform/ui/Layouts.h"
#include "platform/ui/UIComponent.h"

#include <memory>

namespace platform {

/// A container whose children (its elements) are sized and placed by a layout (basic by
/// default). As a scroller's viewport it carries scroll positions and the content size its
/// layout found.
class Group : public UIComponent {
public:
    Group();
    explicit Group(std::unique_ptr<LayoutBase> layout);
    ~Group() override;

    LayoutBase& layout() const { return *m_layout; }
    void setLayout(std::unique_ptr<LayoutBase> layout);
    /// The layout as its own type (for its parameters); null when it is another one.
    template <class L> L* layoutAs() const { return dynamic_cast<L*>(m_layout.get()); }

    int numElements() const { return numChildren(); }
    DisplayObject* getElementAt(int i) const { return getChildAt(i); }
    template <class T> T* addElement(std::unique_ptr<T> e) { return addChild(std::move(e)); }
    template <class T> T* addElementAt(std::unique_ptr<T> e, int i) {
        return addChildAt(std::move(e), i);
    }
    std::unique_ptr<DisplayObject> removeElement(DisplayObject* e) { return removeChild(e); }

    double contentWidth() const { return m_contentWidth; }
    double contentHeight() const { return m_contentHeight; }
    /// Layouts report the extent of what they placed.
    void setContentSize(double w, double h);

    double horizontalScrollPosition() const { return m_hsp; }
    double verticalScrollPosition() const { return m_vsp; }
    /// Sends "scrollPositionChange" on a real change.
    void setHorizontalScrollPosition(double v);
    void setVerticalScrollPosition(double v);

    std::string styleTypeName() const override { return "Group"; }

    static constexpr const char* SCROLL_POSITION_CHANGE = "scrollPositionChange";
    static constexpr const char* CONTENT_SIZE_CHANGE = "contentSizeChange";

protected:
    void measure() override;
    void updateDisplayList(double width, double height) override;

private:
    std::unique_ptr<LayoutBase> m_layout;
    double m_contentWidth = 0, m_contentHeight = 0;
    double m_hsp = 0, m_vsp = 0;
};

/// A group in a row.
class HGroup : public Group {
public:
    HGroup() : Group(std::make_unique<HorizontalLayout>()) {}
    HorizontalLayout& horizontalLayout() const { return *layoutAs<HorizontalLayout>(); }
};

/// A group in a column.
class VGroup : public Group {
public:
    VGroup() : Group(std::make_unique<VerticalLayout>()) {}
    VerticalLayout& verticalLayout() const { return *layoutAs<VerticalLayout>(); }
};

/// A group of equal cells.
class TileGroup : public Group {
public:
    TileGroup() : Group(std::make_unique<TileLayout>()) {}
    TileLayout& tileLayout() const { return *layoutAs<TileLayout>(); }
};

} // namespace platform
