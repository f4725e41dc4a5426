/*
 * Exercises the display tree: ownership and order of children, stage notices, coordinate mapping,
 * bounds, hit tests and bubbling events. Parents own their children through unique_ptr, while
 * addChild hands back a plain pointer that the tests keep using. Geometry flows from an object's
 * own coordinates through each parent's position, scale and rotation up to the stage. Hit tests go
 * the other way, from a stage point down to the topmost object willing to take it.
 */
#include "platform/display/Bitmap.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/Texture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace platform;

namespace {
/// Records stage notices as "name:type".
struct StageLog {
    std::vector<std::string> lines;
    void watch(DisplayObject* o) {
        for (const char* type : {Event::ADDED_TO_STAGE, Event::REMOVED_FROM_STAGE})
            o->addEventListener(type, [this, o](Event& e) {
                lines.push_back(o->name() + ":" + e.type());
                // For a removal this means the notice goes out before the object is detached.
                EXPECT_TRUE(o->isOnStage()) << "a notice must come while the object is on stage";
            });
    }
};

std::unique_ptr<Sprite> named(const std::string& n) {
    auto s = std::make_unique<Sprite>();
    s->setName(n);
    return s;
}
} // namespace

TEST(DisplayTree, StageNoticesReachTheWholeSubtreeOnceEach) {
    Stage stage;
    StageLog log;
    auto branch = named("branch");
    // The plain pointer stays good after the branch moves into the stage, because moving a
    // unique_ptr does not move the object it owns.
    auto* leafA = branch->addChild(named("a"));
    auto* leafB = leafA->addChild(named("b"));
    log.watch(branch.get());
    log.watch(leafA);
    log.watch(leafB);

    // Building off stage sends nothing.
    EXPECT_TRUE(log.lines.empty());
    Sprite* b = stage.addChild(std::move(branch));
    // Parents come before their children.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"branch:addedToStage", "a:addedToStage",
                                                   "b:addedToStage"}));
    EXPECT_EQ(leafB->stage(), &stage);

    log.lines.clear();
    // Ownership comes back to the caller here. Ignoring the result would destroy the whole
    // subtree, which the checks below still use.
    auto kept = stage.removeChild(b);
    ASSERT_EQ(kept.get(), b);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"branch:removedFromStage", "a:removedFromStage",
                                                   "b:removedFromStage"}));
    EXPECT_EQ(leafB->stage(), nullptr);
    EXPECT_EQ(b->parent(), nullptr);

    // The kept subtree can go back.
    log.lines.clear();
    stage.addChild(std::move(kept));
    EXPECT_EQ(log.lines.size(), 3u);
}

TEST(DisplayTree, ListenerThatRemovesASiblingDuringNoticesIsSafe) {
    Stage stage;
    auto branch = named("branch");
    auto* first = branch->addChild(named("first"));
    auto* second = branch->addChild(named("second"));
    int secondNotices = 0;
    second->addEventListener(Event::ADDED_TO_STAGE, [&](Event&) { ++secondNotices; });
    Sprite* raw = branch.get();
    // The returned unique_ptr is dropped on the spot, so the sibling is destroyed while the
    // notices are still going round. The walk must notice this before it touches that sibling.
    first->addEventListener(Event::ADDED_TO_STAGE, [&](Event&) { raw->removeChild(second); });
    stage.addChild(std::move(branch));
    EXPECT_EQ(secondNotices, 0); // destroyed before its turn, never called
    EXPECT_EQ(raw->numChildren(), 1);
}

TEST(DisplayTree, ChildOrderAndLookup) {
    Sprite parent;
    auto* a = parent.addChild(named("a"));
    auto* c = parent.addChild(named("c"));
    // Goes in between "a" and "c" and pushes "c" up. With "bottom" then put at 0, the order is
    // bottom, a, b, c.
    auto* b = parent.addChildAt(named("b"), 1);
    auto* bottom = parent.addChildAt(named("bottom"), 0);
    EXPECT_EQ(parent.getChildIndex(bottom), 0);
    EXPECT_EQ(parent.getChildIndex(a), 1);
    EXPECT_EQ(parent.getChildIndex(b), 2);
    EXPECT_EQ(parent.getChildIndex(c), 3);
    EXPECT_EQ(parent.getChildByName("c"), c);
    EXPECT_EQ(parent.getChildByName("x"), nullptr);

    // Gives c, bottom, a, b. Index 0 is the lowest in the drawing order.
    parent.setChildIndex(c, 0);
    EXPECT_EQ(parent.getChildAt(0), c);
    // Re-adding an existing child moves it on top.
    parent.addChild(static_cast<DisplayObject*>(c));
    // Three others lie below it, so the top index is 3: the child was moved, not added twice.
    EXPECT_EQ(parent.getChildAt(3), c);

    // Moving to another parent keeps the object alive.
    Sprite other;
    other.addChild(static_cast<DisplayObject*>(b));
    EXPECT_EQ(b->parent(), &other);
    // The new parent took it away from the old one, leaving bottom, a and c.
    EXPECT_EQ(parent.numChildren(), 3);
    EXPECT_TRUE(other.contains(b));
    EXPECT_FALSE(parent.contains(b));

    // The two errors differ: an object that is not a child is a bad argument, while 7 is a bad
    // index for a real child. Removing a stranger is no error and just gives null.
    EXPECT_THROW(parent.setChildIndex(b, 0), std::invalid_argument);
    EXPECT_THROW(parent.setChildIndex(a, 7), std::out_of_range);
    EXPECT_EQ(parent.removeChild(b), nullptr);
}

TEST(DisplayTree, CannotAddAnAncestorBelowItself) {
    auto outer = named("outer");
    auto* inner = outer->addChild(named("inner"));
    Sprite holder;
    Sprite* o = holder.addChild(std::move(outer));
    // Allowing this would close a loop in which the two objects own each other, cut off from the
    // holder, and a walk up the parents would not end.
    EXPECT_THROW(inner->addChild(static_cast<DisplayObject*>(o)), std::invalid_argument);
}

struct TransformCase {
    double x, y, sx, sy, rotation;
    Point local, expected;
};

class LocalToGlobal : public testing::TestWithParam<TransformCase> {};

// The index of the case picks the name, so the list needs one entry per case in the same order as
// the values below. A new case needs a new name here.
std::string caseName(const testing::TestParamInfo<TransformCase>& info) {
    static const char* const NAMES[] = {"Offset", "Mirrored", "FlippedBothWays", "QuarterTurn"};
    return NAMES[info.index];
}

TEST_P(LocalToGlobal, MapsThroughParentAndChild) {
    const TransformCase& t = GetParam();
    Stage stage;
    auto* parent = stage.addChild(std::make_unique<Sprite>());
    // The same parent serves each case: its scale of 2 also doubles the child's own offset, not
    // just the point inside the child.
    parent->setPosition(100, 50);
    parent->setScale(2);
    auto* child = parent->addChild(std::make_unique<Sprite>());
    child->setPosition(t.x, t.y);
    child->setScaleX(t.sx);
    child->setScaleY(t.sy);
    child->setRotation(t.rotation);

    Point g = child->localToGlobal(t.local);
    // Compared with a tolerance because the sine and cosine of a quarter turn are not exact in
    // floating point.
    EXPECT_NEAR(g.x, t.expected.x, 1e-9);
    EXPECT_NEAR(g.y, t.expected.y, 1e-9);
    // Mapping back must undo the whole chain, including negative scales and the rotation.
    Point back = child->globalToLocal(g);
    EXPECT_NEAR(back.x, t.local.x, 1e-9);
    EXPECT_NEAR(back.y, t.local.y, 1e-9);
}

// In the mirrored case, 100 + 2 * (10 - 4) gives 112 and 50 + 2 * 5 gives 60. The flipped one
// gives 100 + 2 * (-0.5 * 2) = 98 and 50 + 2 * (-3 * 1) = 44. In the last, (3, 0) turns into (0,
// 3), which ends at y = 50 + 2 * 3 = 56.
INSTANTIATE_TEST_SUITE_P(Cases, LocalToGlobal,
                         testing::Values(
                             // plain offset: 100 + 2 * (10 + 1)
                             TransformCase{10, 5, 1, 1, 0, {1, 1}, {122, 62}},
                             // mirrored child: x grows to the left from its origin
                             TransformCase{10, 5, -1, 1, 0, {4, 0}, {112, 60}},
                             // scaled and flipped both ways
                             TransformCase{0, 0, -0.5, -3, 0, {2, 1}, {98, 44}},
                             // a quarter turn clockwise maps +x onto +y
                             TransformCase{0, 0, 1, 1, 90, {3, 0}, {100, 56}}),
                         caseName);

TEST(DisplayTree, BoundsAndSizeFollowScaleAndMirroring) {
    Sprite parent;
    auto* shape = parent.addChild(std::make_unique<Shape>());
    shape->graphics().beginFill(0xFF0000);
    shape->graphics().drawRect(0, 0, 40, 20);
    shape->setPosition(10, 10);
    shape->setScaleX(-2);
    // The size is positive although the scale is not: 40 * 2 = 80.
    EXPECT_DOUBLE_EQ(shape->width(), 80);
    EXPECT_DOUBLE_EQ(shape->height(), 20);
    Rect b = shape->getBounds(&parent);
    // Scaled by -2, the x range 0 to 40 becomes -80 to 0, and the position shifts it to -70 to 10.
    // The rectangle is given by its left edge and a positive width.
    EXPECT_EQ(b, (Rect{-70, 10, 80, 20}));
    EXPECT_EQ(parent.localBounds(), b);

    // Setting a width keeps the mirroring.
    shape->setWidth(20);
    // 20 / 40 gives 0.5, and the sign of the old scale is kept.
    EXPECT_DOUBLE_EQ(shape->scaleX(), -0.5);

    // A mask clips the bounds.
    shape->setMaskRect(Rect{0, 0, 10, 20});
    // The mask is in the shape's own coordinates, so its width of 10 is scaled too: 10 * 0.5 = 5.
    EXPECT_DOUBLE_EQ(parent.localBounds().width, 5);
}

namespace {
/// A stage holding a button (sprite with a filled rectangle and a bitmap child) at (100, 100),
/// and an overlay sprite above part of it.
struct HitScene {
    Stage stage{400, 300};
    // These point at objects owned by the stage above, so they are good for as long as the scene
    // lives.
    Sprite* button;
    Bitmap* icon;
    Sprite* overlay;
    Sprite* inner;

    // On the stage, the button covers 100 to 164 both ways and the icon 110 to 130. The overlay
    // covers x 150 to 200 and y 100 to 150, and the inner sprite x 160 to 170 and y 110 to 120.
    // The points in the tests are chosen from these ranges.
    HitScene() {
        button = stage.addChild(named("button"));
        button->setPosition(100, 100);
        button->graphics().beginFill(0, 0.0); // fully transparent, still touchable
        button->graphics().drawRect(0, 0, 64, 64);
        icon = button->addChild(std::make_unique<Bitmap>(Texture::create(20, 20, 0xFFFFFFFF)));
        icon->setPosition(10, 10);
        overlay = stage.addChild(named("overlay"));
        overlay->setPosition(150, 100);
        overlay->graphics().beginFill(0xFF);
        overlay->graphics().drawRect(0, 0, 50, 50);
        inner = overlay->addChild(named("inner"));
        inner->graphics().beginFill(0xFF00);
        inner->graphics().drawRect(10, 10, 10, 10);
    }
};
} // namespace

TEST(HitTest, TopmostInteractiveObjectTakesTheHit) {
    HitScene s;
    EXPECT_EQ(s.stage.hitTestTarget({105, 105}), s.button);  // transparent fill
    EXPECT_EQ(s.stage.hitTestTarget({115, 115}), s.button);  // bitmap: its parent takes it
    EXPECT_EQ(s.stage.hitTestTarget({155, 105}), s.overlay); // above the button
    EXPECT_EQ(s.stage.hitTestTarget({165, 115}), s.inner);
    EXPECT_EQ(s.stage.hitTestTarget({300, 250}), &s.stage); // empty screen
}

TEST(HitTest, MouseFlagsRedirectOrPassTheHit) {
    HitScene s;
    s.overlay->setMouseChildren(false);
    // The point is on the inner sprite, but the hit is credited to the parent that keeps its
    // children out.
    EXPECT_EQ(s.stage.hitTestTarget({165, 115}), s.overlay);

    // Disabled and not taking children: the point passes through to the button below.
    s.overlay->setMouseEnabled(false);
    // x = 155 is still on the button, which ends at 164, so it is next in line under the overlay.
    EXPECT_EQ(s.stage.hitTestTarget({155, 105}), s.button);

    // Disabled but letting children take hits: only the child answers.
    s.overlay->setMouseChildren(true);
    EXPECT_EQ(s.stage.hitTestTarget({165, 115}), s.inner);
    // This point misses the inner sprite, so the disabled overlay has nothing to offer and the
    // button gets it.
    EXPECT_EQ(s.stage.hitTestTarget({155, 105}), s.button);

    s.button->setVisible(false);
    EXPECT_EQ(s.stage.hitTestTarget({105, 105}), &s.stage);
}

TEST(HitTest, MaskLimitsTheTouchableArea) {
    HitScene s;
    s.button->setMaskRect(Rect{0, 0, 32, 64});
    EXPECT_EQ(s.stage.hitTestTarget({110, 110}), s.button);
    // The mask ends at 100 + 32 = 132. x = 140 is on the drawn rectangle but outside the mask, so
    // the stage answers.
    EXPECT_EQ(s.stage.hitTestTarget({140, 110}), &s.stage);
}

TEST(HitTest, PointTestsAndObjectsUnderPoint) {
    HitScene s;
    EXPECT_TRUE(s.button->hitTestPoint(163, 163));
    EXPECT_FALSE(s.button->hitTestPoint(165, 100));
    // The icon is tested by itself here, although as a mouse target it gives way to its parent.
    EXPECT_TRUE(s.icon->hitTestPoint(115, 115, true));
    EXPECT_FALSE(s.icon->hitTestPoint(105, 105, true));

    auto under = s.stage.getObjectsUnderPoint({155, 115});
    // The icon ends at 130 and the inner sprite starts at 160, so neither is at x = 155. The list
    // runs from the bottom up, the reverse of the order in which hits are decided.
    ASSERT_EQ(under.size(), 2u);
    EXPECT_EQ(under[0], s.button);
    EXPECT_EQ(under[1], s.overlay);
}

TEST(DisplayTree, BubblingGoesThroughParentsToTheStageTarget) {
    HitScene s;
    EventDispatcher shared;
    // Receives a bubbling event after the stage itself, though it is not part of the tree.
    s.stage.setBubbleTarget(&shared);
    std::vector<std::string> seen;
    for (DisplayObject* o :
         {static_cast<DisplayObject*>(s.inner), static_cast<DisplayObject*>(s.overlay),
          static_cast<DisplayObject*>(&s.stage)})
        o->addEventListener("ping", [&seen, o](Event&) { seen.push_back(o->name()); });
    shared.addEventListener("ping", [&](Event& e) {
        seen.push_back("shared");
        // Bubbling changes who is listening, not the target, which stays the object that sent the
        // event.
        EXPECT_EQ(e.target(), s.inner);
    });
    // Naming the stage after its listener was added still works, because the listener reads the
    // name when it is called.
    s.stage.setName("stage");
    // The second argument makes the event bubble, which is what carries it past the inner sprite.
    s.inner->dispatchEvent(Event("ping", true));
    EXPECT_EQ(seen, (std::vector<std::string>{"inner", "overlay", "stage", "shared"}));
}
