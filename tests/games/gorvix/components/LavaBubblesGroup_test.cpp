/*
 * Checks where bubbles are placed, how big they are and when they start, first through the static
 * functions with given draws, then through a live group fed by scripted random numbers. In the
 * group, start() records a rectangle, the next validation places the bubbles with three draws
 * each, and a bubble that ends its pass is placed again. Counting the draws is how the tests tell
 * whether any placing took place. Disposal must stop that cycle, including bubbles still waiting
 * to start.
 */
#include "games/gorvix/components/LavaBubblesGroup.h"

#include "games/gorvix/components/LavaBubble.h"
#include "mobile/components/spriteSheet/SpriteSheetData.h"
#include "platform/core/Random.h"
#include "platform/display/TextureCache.h"
#include "support/MenuTestBed.h"
#include "support/UiHarness.h"

#include <gtest/gtest.h>

using gorvix::LavaBubble;
using gorvix::LavaBubblesGroup;

TEST(LavaBubblesPlacement, SizeAndDepthGrowTogetherInScreenUnits) {
    const platform::Rect design{20, 270, 760, 210};
    const platform::Rect at1 = LavaBubblesGroup::toScreen(design, 1, 1);
    EXPECT_EQ(at1, design);
    // r = 0: the smallest bubble, its foot on the rectangle's top.
    auto small = LavaBubblesGroup::place(0, 0.5, 0, at1, 1, 160, 160);
    EXPECT_DOUBLE_EQ(small.scale, 0.1);
    EXPECT_DOUBLE_EQ(small.y + 160 * small.scale, 270);
    // The draw 0.5 picks the middle of the rectangle, 20 + 0.5 * 760 = 400; half the width of the
    // 16 unit bubble is then taken off, so the draw sets its centre and not its left edge.
    EXPECT_DOUBLE_EQ(small.x, 400 - 8);
    EXPECT_EQ(small.startDelay, 0u);
    // r close to 1: close to 0.4, its foot close to the bottom.
    auto big = LavaBubblesGroup::place(0.999, 0, 0.999, at1, 1, 160, 160);
    EXPECT_NEAR(big.scale, 0.4, 1e-3);
    EXPECT_NEAR(big.y + 160 * big.scale, 480, 1);
    EXPECT_EQ(big.startDelay, 3000u);
    // A draw of 0.5 gives 2000 and not 1500: the delay comes out in whole seconds.
    EXPECT_EQ(LavaBubblesGroup::place(0, 0, 0.5, at1, 1, 160, 160).startDelay, 2000u);

    // Twice the screen: every figure doubles.
    const platform::Rect at2 = LavaBubblesGroup::toScreen(design, 2, 2);
    EXPECT_EQ(at2, (platform::Rect{40, 540, 1520, 420}));
    EXPECT_DOUBLE_EQ(LavaBubblesGroup::place(0, 0, 0, at2, 2, 160, 160).scale, 0.2);
    EXPECT_NEAR(LavaBubblesGroup::place(0.999, 0, 0, at2, 2, 160, 160).scale, 0.8, 2e-3);
    // Sizes round down, the corner up.
    EXPECT_EQ(LavaBubblesGroup::toScreen({10, 10, 10, 10}, 1.25, 1.25),
              (platform::Rect{13, 13, 12, 12}));
}

namespace {

struct BubblesBed {
    platform::TextureCache textures{GORVIX_SOURCE_ASSETS};
    uitest::UiHarness ui{&textures};
    menutest::Screen screen{800, 480};
    // Two bubbles' worth of draws, three for each in the order size and depth, horizontal place,
    // delay. Changing the order in which the group draws would change the figures expected below.
    platform::ScriptedRandom random{{0.0, 0.5, 0.0, 0.5, 0.25, 0.5}};
    LavaBubblesGroup* group = nullptr;

    // The random source and the scaler are lent to the group as plain pointers and set before it
    // joins the stage. The bubbles exist after the validation, but none is placed until start() is
    // called.
    explicit BubblesBed(std::uint32_t count) {
        ui.stage.setScheduler(&ui.scheduler);
        auto layer = std::make_unique<LavaBubblesGroup>();
        layer->setNumBubbles(count);
        layer->setRandom(&random);
        layer->setScaler(&screen.scaler);
        layer->setSize(800, 480);
        group = ui.stage.addChild(std::move(layer));
        ui.ui->validate();
    }
    // Members are destroyed in reverse order, so random and screen go before ui and its stage.
    // Emptying the stage here takes the group off it while the objects it points to still exist.
    ~BubblesBed() { ui.stage.removeChildren(); }
};

} // namespace

TEST(LavaBubblesGroup, RunsFromTheNextUpdateWithTheLastRectangleGiven) {
    BubblesBed bed(2);
    ASSERT_EQ(bed.group->bubbleCount(), 2);
    ASSERT_NE(bed.group->bubble(0)->data(), nullptr);
    EXPECT_FALSE(bed.group->bubble(0)->visible());
    bed.group->start(0, 0, 100, 100);
    // The arguments are two corners, not a corner and a size: 780 - 20 = 760 wide and 480 - 270 =
    // 210 high. This second call replaces the rectangle of the first before anything is drawn.
    bed.group->start(20, 270, 780, 480);
    EXPECT_EQ(bed.random.draws(), 0) << "nothing is placed before the display update";
    bed.ui.ui->validate();
    EXPECT_EQ(bed.random.draws(), 6);
    EXPECT_EQ(bed.group->rect(), (platform::Rect{20, 270, 760, 210}));
    LavaBubble* first = bed.group->bubble(0);
    LavaBubble* second = bed.group->bubble(1);
    // First: r 0, a 0.5, b 0 -> no delay, at once; second: r 0.5, a 0.25, b 0.5 -> 2 s.
    EXPECT_DOUBLE_EQ(first->scaleX(), 0.1);
    EXPECT_DOUBLE_EQ(first->y() + first->maxSymbolHeight() * 0.1, 270);
    EXPECT_TRUE(first->playing());
    EXPECT_TRUE(second->startPending());
    EXPECT_EQ(second->startDelay(), 2000u);
    bed.ui.frame();
    EXPECT_TRUE(first->visible()) << "visible from its first pass on";
    EXPECT_FALSE(second->visible());

    // A pass ends: the bubble is placed again with three new draws.
    const int before = bed.random.draws();
    // Two frames more than a full pass, so that the end of the pass and the new placing both fall
    // inside. The draw count is a lower bound because other bubbles may draw as well.
    bed.ui.frames(int(first->data()->totalFrames()) + 2);
    EXPECT_GE(bed.random.draws(), before + 3);
    EXPECT_TRUE(first->visible());
}

TEST(LavaBubblesGroup, DisposeEmptiesTheLayerAndCancelsWaitingStarts) {
    BubblesBed bed(3);
    bed.group->start(20, 270, 780, 480);
    bed.ui.ui->validate();
    ASSERT_TRUE(bed.group->bubble(1)->startPending());
    bed.group->dispose();
    EXPECT_EQ(bed.group->bubbleCount(), 0);
    EXPECT_EQ(bed.group->numChildren(), 0);
    const int draws = bed.random.draws();
    // Longer than the 2 second delay of the waiting bubble, so a start that had survived dispose()
    // would show up as new draws.
    bed.ui.clock.advance(5000);
    bed.ui.frames(10);
    EXPECT_EQ(bed.random.draws(), draws);
    // A later start runs nothing.
    bed.group->start(20, 270, 780, 480);
    bed.ui.ui->validate();
    EXPECT_EQ(bed.random.draws(), draws);
}

TEST(LavaBubblesGroup, NoBubblesShowNothing) {
    BubblesBed bed(0);
    bed.group->start(20, 270, 780, 480);
    bed.ui.ui->validate();
    EXPECT_EQ(bed.group->numChildren(), 0);
    EXPECT_EQ(bed.random.draws(), 0);
}
