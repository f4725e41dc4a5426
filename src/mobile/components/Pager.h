#pragma once

#include "platform/ui/Group.h"

#include <cstdint>
#include <vector>

namespace platform {
class SkinnableComponent;
}

namespace mobile {

class BitmapText;

/// A row of page dots with the current page's number written over its dot. The pager keeps
/// its own scale factors in place of scaling itself: scaleX and scaleY resize the dots, the gap
/// and the number, so they stay crisp. It places its children itself; dots are made once and
/// reused, and are redrawn only when marked dirty.
class Pager : public platform::Group {
public:
    static constexpr std::uint32_t CELL_SIZE = 36;
    static constexpr std::uint32_t FONT_SIZE = 22;
    static constexpr double EPSILON = 0.001;
    static constexpr const char* NUM_PAGES_CHANGE = "numPagesChange";
    static constexpr const char* VALUE_CHANGE = "valueChange";
    static constexpr const char* GAP_CHANGE = "gapChange";
    static constexpr const char* DOT_INACTIVE = "PagerDot_inactive";
    static constexpr const char* DOT_ACTIVE = "PagerDot_active";

    Pager();
    ~Pager() override;

    std::uint32_t numPages() const { return m_numPages; }
    void setNumPages(std::uint32_t numPages);
    /// The current page from 0; values outside the pages mark the first or last dot.
    std::int32_t value() const { return m_value; }
    void setValue(std::int32_t value);
    /// Space between dots before scaling.
    std::int32_t gap() const { return m_gap; }
    void setGap(std::int32_t gap);

    /// The pager's own factors (the display object's scale stays 1); a change of at most
    /// EPSILON is ignored.
    double scaleX() const { return m_scaleX; }
    double scaleY() const { return m_scaleY; }
    void setScaleX(double s);
    void setScaleY(double s);
    void setScale(double s) {
        setScaleX(s);
        setScaleY(s);
    }

    std::uint32_t dotWidth() const { return m_dotWidth; }
    std::uint32_t dotHeight() const { return m_dotHeight; }
    std::int32_t layoutGap() const { return m_layoutGap; }
    double numberFontSize() const { return m_fontSize; }

    int numDots() const { return int(m_dots.size()); }
    platform::SkinnableComponent* dot(int i) const { return m_dots.at(std::size_t(i)); }
    /// The marked dot's index, or -1.
    int markedIndex() const { return m_marked; }
    platform::Group* contentGroup() const { return m_contentGroup; }
    BitmapText* number() const { return m_number; }

    std::string styleTypeName() const override { return "Pager"; }

protected:
    void createChildren() override;
    void commitProperties() override;
    void updateDisplayList(double width, double height) override;

private:
    void setFactor(double& factor, double s);
    void dotsChanged();
    void layoutDots();
    void markDot(bool dotsMoved);
    void centreNumber();
    static void showImage(platform::SkinnableComponent& dot, const char* image);

    std::uint32_t m_numPages = 0;
    std::int32_t m_value = 0;
    std::int32_t m_gap = 0;
    double m_scaleX = 1, m_scaleY = 1;
    std::uint32_t m_dotWidth = CELL_SIZE, m_dotHeight = CELL_SIZE;
    std::int32_t m_layoutGap = 0;
    double m_fontSize = FONT_SIZE;
    std::vector<platform::SkinnableComponent*> m_dots;
    int m_marked = -1;
    platform::Group* m_contentGroup = nullptr;
    BitmapText* m_number = nullptr;
    bool m_dotsDirty = true;
    bool m_markDirty = true;
};

} // namespace mobile
