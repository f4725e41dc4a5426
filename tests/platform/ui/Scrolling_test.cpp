/*
 * Checks touch scrolling, data-driven groups, list selection and nine-slice pictures. The scroller
 * tests put a strip of equal tiles on a test stage, feed it touch points and run frames until the
 * throw has settled. The data tests hand over items and run a frame before they look at the
 * renderers. The nine-slice tests need no stage: they check the computed pieces, the pixels of a
 * baked picture and the drawn commands.
 */
#include "support/UiHarness.h"

#include "platform/display/MouseEvent.h"
#include "platform/display/Texture.h"
#include "platform/ui/DataGroup.h"
#include "platform/ui/NineSliceImage.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

/// A filled box that counts clicks.
class Tile : public UIComponent, public IItemRenderer {
public:
    int clicks = 0;
    std::string item;
    int index = -1;
    bool selected = false;
    Tile() {
        setSize(100, 100);
        addEventListener(MouseEvent::CLICK, [this](Event&) { ++clicks; });
    }
    // Throws std::bad_any_cast for anything but a std::string, so items must be wrapped in
    // std::string and not passed as literals.
    void setData(const std::any& d) override { item = std::any_cast<std::string>(d); }
    void setItemIndex(int i) override { index = i; }
    void setSelected(bool s) override { selected = s; }

protected:
    void updateDisplayList(double w, double h) override {
        graphics().clear();
        graphics().beginFill(0x808080);
        graphics().drawRect(0, 0, w, h);
    }
};

struct ScrollerFixture : ::testing::Test {
    uitest::UiHarness h;
    int ends = 0;

    // Builds a strip of 100-wide tiles without gaps, so the scroll range is tiles * 100 - width: 5
    // tiles in 200 give 300. The frame at the end lays everything out; before it there would be no
    // range to scroll in. S lets a test use its own scroller class.
    template <class S = Scroller> S* make(int tiles, double width = 200) {
        auto* s = h.stage.addChild(std::make_unique<S>());
        s->setSize(width, 100);
        auto* strip = s->setViewport(std::make_unique<HGroup>());
        strip->horizontalLayout().gap = 0;
        for (int i = 0; i < tiles; ++i)
            strip->addElement(std::make_unique<Tile>());
        s->addEventListener(Scroller::TOUCH_INTERACTION_END, [this](Event&) { ++ends; });
        h.frame();
        return s;
    }
    // Valid because make puts nothing but Tiles into the strip.
    Tile* tile(Scroller* s, int i) { return static_cast<Tile*>(s->viewport()->getElementAt(i)); }
};

TEST_F(ScrollerFixture, DragPastTheEndIsHeldBackThenSettlesInRange) {
    Scroller* s = make(5);
    EXPECT_EQ(s->maxHorizontalScrollPosition(), 300);
    h.stage.touchBegin(0, 150, 50);
    h.stage.touchMove(0, 50, 50);
    EXPECT_TRUE(s->dragging());
    EXPECT_EQ(s->horizontalScrollPosition(), 100);
    EXPECT_EQ(s->viewport()->x(), -100) << "the content follows the finger at once";
    h.stage.touchMove(0, -300, 50);
    // The finger is 450 from its start, 150 beyond the range of 300, and half of that is added:
    // 300 + 75.
    EXPECT_EQ(s->horizontalScrollPosition(), 375) << "past the end at half the distance";
    h.stage.touchEnd(0, -300, 50);
    EXPECT_EQ(ends, 0) << "the interaction ends with the throw";
    // Enough frames for the throw to bring the content back and for the end event to fire once.
    h.frames(30);
    EXPECT_EQ(s->horizontalScrollPosition(), 300);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(tile(s, 3)->clicks + tile(s, 4)->clicks, 0);
}

TEST_F(ScrollerFixture, ContentSmallerThanTheViewStaysAtZero) {
    // The tiles take 200 of 400, so there is nowhere to scroll and the drag must leave no offset
    // behind.
    Scroller* s = make(2, 400);
    h.stage.touchBegin(0, 150, 50);
    h.stage.touchMove(0, 20, 50);
    h.stage.touchEnd(0, 20, 50);
    h.frames(30);
    EXPECT_EQ(s->horizontalScrollPosition(), 0);
}

TEST_F(ScrollerFixture, ADragIsNoTapOnTheContentButAPressWithoutOneIs) {
    Scroller* s = make(5);
    h.stage.touchBegin(0, 50, 50);
    h.stage.touchMove(0, 40, 50);
    // The finger comes back to 2 from where it started. Once a drag has begun it stays one, so the
    // release is no click.
    h.stage.touchMove(0, 48, 50);
    h.stage.touchEnd(0, 48, 50);
    h.frames(30);
    EXPECT_EQ(tile(s, 0)->clicks, 0);
    h.tap(50, 50);
    EXPECT_EQ(tile(s, 0)->clicks, 1);
}

TEST_F(ScrollerFixture, BringsAnElementIntoView) {
    Scroller* s = make(5);
    // Element 4 ends at 500, so the 200-wide view must start at 300. Element 1 then lies to the
    // left, and its own start at 100 becomes the position.
    EXPECT_TRUE(s->ensureElementIsVisible(4));
    EXPECT_EQ(s->horizontalScrollPosition(), 300);
    EXPECT_FALSE(s->ensureElementIsVisible(4));
    EXPECT_TRUE(s->ensureElementIsVisible(1));
    EXPECT_EQ(s->horizontalScrollPosition(), 100);
}

/// Keeps the content inside its range at every step and throw, as a scroller without overshoot.
class ClampingScroller : public Scroller {
public:
    int steps = 0;

protected:
    // Called once per touch move, after the position has been set, so clamping here replaces the
    // overshoot before anyone sees it.
    void onDragStep() override {
        ++steps;
        setHorizontalScrollPosition(
            std::clamp(horizontalScrollPosition(), 0.0, maxHorizontalScrollPosition()));
    }
    void onThrowStarted() override {
        // Raises each key frame below 120, not just the last, so the glide can't dip under the
        // limit on its way. The throw is then restarted to play the edited values.
        for (auto& k : throwAnimation().horizontal)
            k.value = std::max(k.value, 120.0);
        restartThrow();
    }
};

TEST_F(ScrollerFixture, SubclassesClampEachStepAndEditTheThrow) {
    auto* s = make<ClampingScroller>(5);
    h.stage.touchBegin(0, 150, 50);
    h.stage.touchMove(0, 100, 50);
    h.stage.touchMove(0, -400, 50);
    // The finger moved 550, which would give 300 + 250 / 2 = 425 without the clamp.
    EXPECT_EQ(s->horizontalScrollPosition(), 300);
    EXPECT_EQ(s->steps, 2);
    h.stage.touchEnd(0, -400, 50);
    h.frames(30);
    EXPECT_EQ(s->horizontalScrollPosition(), 300) << "no speed at the end: no throw";
    // A flick back: the throw would glide towards 0, the edit stops it at 120.
    s->setHorizontalScrollPosition(200);
    h.stage.touchBegin(0, 50, 50);
    // Frames between the moves let time pass, which gives the flick a speed. The drag itself takes
    // the position from 200 to 180.
    h.frame();
    h.stage.touchMove(0, 60, 50);
    h.frame();
    h.stage.touchMove(0, 70, 50);
    h.stage.touchEnd(0, 70, 50);
    EXPECT_TRUE(s->throwAnimation().playing);
    h.frames(40);
    EXPECT_EQ(s->horizontalScrollPosition(), 120) << "the edited key frames were played";
}

TEST(DataGroup, RenderersFollowTheDataProvider) {
    uitest::UiHarness h;
    auto* g = h.stage.addChild(std::make_unique<DataGroup>(std::make_unique<TileLayout>()));
    // With two columns and no gaps the third 100 x 100 tile opens the second row, at (0, 100).
    g->layoutAs<TileLayout>()->requestedColumnCount = 2;
    g->layoutAs<TileLayout>()->horizontalGap = 0;
    g->layoutAs<TileLayout>()->verticalGap = 0;
    g->setItemRenderer([] { return std::make_unique<Tile>(); });
    g->setDataProvider({std::string("a"), std::string("b"), std::string("c")});
    h.frame();
    ASSERT_EQ(g->numElements(), 3);
    auto* third = static_cast<Tile*>(g->rendererAt(2));
    EXPECT_EQ(third->item, "c");
    EXPECT_EQ(third->index, 2);
    EXPECT_EQ(third->x(), 0);
    EXPECT_EQ(third->y(), 100);
    auto* first = g->rendererAt(0);
    // A shorter list drops the surplus renderer and gives the others new data, so the pointer to
    // the first stays valid.
    g->setDataProvider({std::string("x"), std::string("y")});
    h.frame();
    EXPECT_EQ(g->numElements(), 2);
    EXPECT_EQ(g->rendererAt(0), first) << "renderers are reused";
    EXPECT_EQ(static_cast<Tile*>(first)->item, "x");
}

TEST(List, TapSelectsARenderer) {
    uitest::UiHarness h;
    auto* list = h.stage.addChild(std::make_unique<List>());
    list->setSize(100, 300);
    list->dataGroup()->setItemRenderer([] { return std::make_unique<Tile>(); });
    list->dataGroup()->setDataProvider({std::string("a"), std::string("b"), std::string("c")});
    // Without gaps tile i covers y from i * 100 to i * 100 + 100, so a tap at 250 hits index 2.
    list->dataGroup()->layoutAs<VerticalLayout>()->gap = 0;
    int changes = 0;
    list->addEventListener(Event::CHANGE, [&](Event&) { ++changes; });
    h.frame();
    h.tap(50, 250);
    EXPECT_EQ(list->selectedIndex(), 2);
    EXPECT_TRUE(static_cast<Tile*>(list->dataGroup()->rendererAt(2))->selected);
    h.tap(50, 250);
    h.tap(50, 50);
    EXPECT_EQ(list->selectedIndex(), 0);
    EXPECT_FALSE(static_cast<Tile*>(list->dataGroup()->rendererAt(2))->selected);
    // Three taps but two changes: tapping the selected renderer again sends no event.
    EXPECT_EQ(changes, 2);
}

TEST(NineSlice, CornersKeepTheirSizeEdgesStretch) {
    // The result pairs a source rectangle with its target, row by row: 0 is the top left corner, 4
    // the centre, 8 the bottom right. Corners keep their 10 x 10, and the centre gets 100 - 20 by
    // 50 - 20.
    auto s = NineSliceImage::slices({0, 0, 30, 30}, {10, 10, 10, 10}, 100, 50);
    ASSERT_EQ(s.size(), 9u);
    EXPECT_EQ(s[0].second, (Rect{0, 0, 10, 10}));
    EXPECT_EQ(s[2].second, (Rect{90, 0, 10, 10}));
    EXPECT_EQ(s[4].first, (Rect{10, 10, 10, 10}));
    EXPECT_EQ(s[4].second, (Rect{10, 10, 80, 30}));
    EXPECT_EQ(s[7].second, (Rect{10, 40, 80, 10}));
    EXPECT_EQ(s[8].second, (Rect{90, 40, 10, 10}));
    // A box smaller than the corners shrinks them rather than overlapping.
    auto small = NineSliceImage::slices({0, 0, 30, 30}, {10, 10, 10, 10}, 10, 10);
    // Two corners of 10 don't fit in 10, so each gets half.
    EXPECT_EQ(small[0].second, (Rect{0, 0, 5, 5}));
}

TEST(NineSlice, BakedPictureKeepsTheCorners) {
    auto pic = Texture::create(30, 30, 0xFF0000FF);
    // Only two opposite corners are coloured. In the 120 x 60 result the bottom right one must
    // start at (110, 50), so (117, 57) falls inside it, while (60, 30) lies in the stretched
    // centre.
    pic->fillRect({0, 0, 10, 10}, 0xFFFF0000);
    pic->fillRect({20, 20, 10, 10}, 0xFF00FF00);
    auto baked = NineSliceImage::bake(pic, {10, 10, 10, 10}, 120, 60);
    EXPECT_EQ(baked->width(), 120);
    // The mask leaves out the top byte, so only the colour is compared.
    EXPECT_EQ(baked->getPixel(2, 2) & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(baked->getPixel(117, 57) & 0xFFFFFF, 0x00FF00u);
    EXPECT_EQ(baked->getPixel(60, 30) & 0xFFFFFF, 0x0000FFu);
    // The drawn component gives the same nine pieces.
    NineSliceImage img(pic, {10, 10, 10, 10});
    img.setSize(120, 60);
    img.validateNow();
    EXPECT_EQ(img.graphics().commands().size(), 9u);
}

} // namespace
