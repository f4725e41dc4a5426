/*
 * Drives a View through its whole life on a manual clock and checks what reaches the display tree.
 * The fixture builds the view with an atlas cache and initialises it with four planes; tests
 * register visuals, call enterFrame with a time in milliseconds and read back positions, frame
 * numbers and child counts. Hook visuals stand in where a test must act or count inside a pass,
 * and GameVisual and TransientText are checked as real visuals. Registration comes before
 * animation or frames in these tests, and done() ends the view for good.
 */
#include "mobile/components/spriteSheet/SpriteSheetData.h"
#include "mobile/gameEngines/tileLabyrinth/view/DisplayViewContainer.h"
#include "mobile/gameEngines/tileLabyrinth/view/GameVisual.h"
#include "mobile/gameEngines/tileLabyrinth/view/HoverEffect.h"
#include "mobile/gameEngines/tileLabyrinth/view/ISpriteSheetCache.h"
#include "mobile/gameEngines/tileLabyrinth/view/TransientText.h"
#include "mobile/gameEngines/tileLabyrinth/view/View.h"

#include "platform/core/Clock.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/Texture.h"
#include "platform/display/TextureCache.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>

using namespace mobile;

namespace {

// Four cells of 8 by 8 side by side, which fill the 32 by 8 texture that TestCache makes; the
// frame indices in the tests therefore run from 0 to 3.
const char* FRAMES4 = R"(<a>
  <SubTexture name="f0" x="0" y="0" width="8" height="8"/>
  <SubTexture name="f1" x="8" y="0" width="8" height="8"/>
  <SubTexture name="f2" x="16" y="0" width="8" height="8"/>
  <SubTexture name="f3" x="24" y="0" width="8" height="8"/>
</a>)";

/// Every atlas id gives the same four-frame atlas; counts what it made.
struct TestCache : ISpriteSheetCache {
    // Holds one shared atlas for each id, so two visuals that ask for the same id can be compared
    // by pointer.
    std::map<std::string, std::shared_ptr<SpriteSheetData>> atlases;
    int cleared = 0;
    std::shared_ptr<SpriteSheetData> createSpriteSheetData(const std::string&, const std::string&,
                                                           const std::string& id) override {
        // operator[] inserts a null entry for a new id, which the next lines fill; a later call
        // with that id returns the same object and ignores its other arguments.
        auto& a = atlases[id];
        if (!a)
            a = std::make_shared<SpriteSheetData>(platform::Texture::create(32, 8), FRAMES4, false);
        return a;
    }
    // Unlike createSpriteSheetData this makes nothing: an unknown id gives null and leaves the map
    // as it was.
    std::shared_ptr<SpriteSheetData> getSpriteSheetData(const std::string& id) const override {
        auto it = atlases.find(id);
        return it == atlases.end() ? nullptr : it->second;
    }
    void clearCache() override {
        ++cleared;
        atlases.clear();
    }
};

// "idle" loops and "once" does not. "mirror" has no frames of its own: it plays "once" flipped, so
// it takes over the non-looping flag as well.
const VisualMap MAP{{
    {"idle", VisualMapEntry::anim("t/idle", "", "", true, 8, 8)},
    {"once", VisualMapEntry::anim("t/once", "", "", false, 8, 8)},
    {"mirror", VisualMapEntry::map("once", true)},
}};

/// A visual that runs a function in its frame.
struct Hook : IVisual {
    // Runs inside the view's pass, so it may register or unregister visuals while the view is
    // walking through them. May be left empty when only the count matters.
    std::function<void()> fn;
    int calls = 0;
    void init(IView&) override {}
    void dispose() override {}
    void enterFrame(double) override {
        ++calls;
        if (fn)
            fn();
    }
    void setXY(double, double) override {}
    unsigned plane() const override { return 0; }
};

// The clock, arena and container are declared before the view, so they are destroyed after it and
// the references it was given stay valid.
struct ViewTest : testing::Test {
    platform::ManualClock clock;
    platform::Sprite arena;
    DisplayViewContainer container{arena, 600, 400};
    // Not owned: the view owns the cache, and this pointer is good only while the view lives.
    TestCache* cache = nullptr;
    std::unique_ptr<View> view;

    ViewTest() {
        auto c = std::make_unique<TestCache>();
        // The pointer must be taken before the move, which leaves c empty.
        cache = c.get();
        view = std::make_unique<View>(clock, std::move(c));
        // The maze corner is (10, 20), its size 300 by 200, and the planes are numbered 0 to 3.
        view->init(&container, {10, 20, 300, 200}, 4);
    }
    std::shared_ptr<GameVisual> visual(unsigned plane = 1) {
        return std::make_shared<GameVisual>(MAP, 8, 8, plane);
    }
};

} // namespace

TEST_F(ViewTest, PlanesStandAtTheMazeCornerAndTheBackgroundBelowThem) {
    ASSERT_EQ(arena.numChildren(), 4);
    for (unsigned i = 0; i < 4; ++i) {
        ASSERT_TRUE(view->getPlane(i));
        EXPECT_EQ(arena.getChildIndex(view->getPlane(i)), int(i));
        EXPECT_DOUBLE_EQ(view->getPlane(i)->x(), 10);
        EXPECT_DOUBLE_EQ(view->getPlane(i)->y(), 20);
    }
    EXPECT_EQ(view->getPlane(4), nullptr);
    // The bounds are in the planes' own coordinates, so they start at 0 even though the planes
    // stand at (10, 20).
    EXPECT_EQ(view->bounds(), (Rect{0, 0, 300, 200}));
    view->setBackground(std::make_unique<platform::Shape>());
    EXPECT_EQ(arena.getChildIndex(view->background()), 0);
    // A second background replaces the first: four planes and one background make 5 children, not
    // 6.
    view->setBackground(std::make_unique<platform::Shape>());
    EXPECT_EQ(arena.numChildren(), 5);
}

TEST_F(ViewTest, VisualsGoOnTheirPlaneAndComeOffWhenUnregistered) {
    auto v = visual(2);
    view->registerVisual(v, 30, 40);
    EXPECT_EQ(v->displayNode()->parent(), view->getPlane(2));
    // Positions count from the plane's corner, so the node keeps x 30 while its plane adds the 10.
    EXPECT_DOUBLE_EQ(v->displayNode()->x(), 30);
    // A plane that does not exist: advanced but not shown.
    auto hidden = visual(9);
    view->registerVisual(hidden, 0, 0);
    EXPECT_EQ(hidden->displayNode()->parent(), nullptr);
    EXPECT_EQ(view->visuals().size(), 2u);
    view->unregisterVisual(*v);
    // Taking a visual off disposes it at once, even though the test still shares ownership of it.
    EXPECT_TRUE(v->isDisposed());
    EXPECT_EQ(v->displayNode()->parent(), nullptr);
    EXPECT_EQ(view->visuals().size(), 1u);
}

TEST_F(ViewTest, APassSurvivesRemovalsAndTakesInNewcomers) {
    auto first = std::make_shared<Hook>();
    auto second = std::make_shared<Hook>();
    auto third = std::make_shared<Hook>();
    auto late = std::make_shared<Hook>();
    view->registerVisual(first, 0, 0);
    view->registerVisual(second, 0, 0);
    view->registerVisual(third, 0, 0);
    // The second takes itself off and brings in a newcomer; the third still has its turn.
    second->fn = [&] {
        // The local shared_ptr keeps the hook, and with it this running function, alive after the
        // view has let it go.
        view->unregisterVisual(*second);
        view->registerVisual(late, 0, 0);
    };
    view->enterFrame(0);
    EXPECT_EQ(first->calls, 1);
    EXPECT_EQ(second->calls, 1);
    EXPECT_EQ(third->calls, 1);
    // A visual added during a pass gets its first frame in that same pass.
    EXPECT_EQ(late->calls, 1);
    view->enterFrame(0);
    EXPECT_EQ(second->calls, 1);
    EXPECT_EQ(late->calls, 2);
}

TEST_F(ViewTest, DoneDisposesEverythingAndLaterRegistrationsDoNothing) {
    auto v = visual();
    view->registerVisual(v, 0, 0);
    v->setAnimation("idle");
    view->createDebugPlane();
    // The second call adds nothing: four planes and one debug plane make 5.
    view->createDebugPlane();
    EXPECT_EQ(arena.numChildren(), 5);
    view->done();
    EXPECT_TRUE(v->isDisposed());
    EXPECT_EQ(arena.numChildren(), 0);
    // Read through the raw pointer, so done() may empty the cache but must leave the object itself
    // in place until the view is destroyed.
    EXPECT_EQ(cache->cleared, 1);
    EXPECT_TRUE(cache->atlases.empty());
    EXPECT_EQ(view->getPlane(0), nullptr);
    auto after = visual();
    view->registerVisual(after, 0, 0);
    EXPECT_TRUE(view->visuals().empty());
    view->setBackground(std::make_unique<platform::Shape>());
    EXPECT_EQ(arena.numChildren(), 0);
}

TEST_F(ViewTest, PauseStopsTheAnimationsOfTheVisuals) {
    auto v = visual();
    view->registerVisual(v, 0, 0);
    v->setAnimation("idle");
    view->togglePause(true);
    view->enterFrame(0);
    // The pass still runs while paused, but the animation stays on its first frame; after the
    // pause the next pass moves it by one, with nothing caught up.
    EXPECT_EQ(v->frameIndex(), 0u);
    view->togglePause(false);
    view->enterFrame(0);
    EXPECT_EQ(v->frameIndex(), 1u);
}

TEST_F(ViewTest, AGameVisualAnnouncesTheEndOfAnAnimationAndRestartsOnTheSameState) {
    auto v = visual();
    view->registerVisual(v, 0, 0);
    int ends = 0;
    v->events().addEventListener(IGameVisual::ANIM_END, [&](platform::Event&) { ++ends; });
    v->setAnimation("once");
    for (int i = 0; i < 5; ++i)
        view->enterFrame(0);
    // Five passes are more than four frames need. The end is announced once, not again on each
    // later pass, and the visual rests on its last frame, index 3.
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(v->frameIndex(), 3u);
    // Setting the state it already has is a restart, not a no-op.
    v->setAnimation("once");
    EXPECT_EQ(v->frameIndex(), 0u);
    v->setAnimation("mirror");
    EXPECT_TRUE(v->anim().invertX);
    EXPECT_FALSE(v->anim().looping);
    // Atlases are shared through the cache by id.
    auto other = visual();
    view->registerVisual(other, 0, 0);
    other->setAnimation("once");
    EXPECT_EQ(other->anim().sheet, v->anim().sheet);
}

TEST_F(ViewTest, HoverMovesTheShapeButNotTheLogicalPosition) {
    auto v = visual();
    view->registerVisual(v, 100, 200);
    // Set before the effect is made, because the wave starts from this moment. Counted from 0
    // instead, the time 1500 would give -6 rather than 6.
    clock.set(1000);
    v->setEffect(std::make_shared<HoverEffect>(0.5, 12));
    struct Case {
        double t;
        double dy;
    };
    // Half a turn a second and a full travel of 12 give 6 * sin(pi * (t - 1000) / 1000), so 1500
    // is the lowest point on screen. The last case goes back in time, which works only if the
    // offset comes from the time given and is not summed up frame by frame.
    for (const Case& c : {Case{1000, 0}, Case{1500, 6}, Case{2000, 0}, Case{2500, -6},
                          Case{1250, 6 * std::sin(M_PI / 4)}}) {
        v->enterFrame(c.t);
        EXPECT_NEAR(v->offsetY(), c.dy, 1e-9) << c.t;
        EXPECT_NEAR(v->displayNode()->y(), 200 + c.dy, 1e-9) << c.t;
        EXPECT_DOUBLE_EQ(v->y(), 200);
    }
    v->setX(50);
    EXPECT_DOUBLE_EQ(v->displayNode()->x(), 50);
    // Removing the effect puts the shape back at once, without waiting for a frame.
    v->setEffect(nullptr);
    EXPECT_DOUBLE_EQ(v->offsetY(), 0);
    EXPECT_DOUBLE_EQ(v->displayNode()->y(), 200);
}

TEST_F(ViewTest, AFloatingNumberHoldsSixFramesThenRisesFadesAndLeaves) {
    platform::TextureCache textures(GORVIX_SOURCE_ASSETS);
    auto font = SpriteSheetData::load(textures, "fonts/score-p60");
    auto text = std::make_shared<TransientText>(font, 3, 30, 30);
    text->setText("1x00");
    view->registerVisual(text, 100, 200);
    auto after = std::make_shared<Hook>();
    view->registerVisual(after, 0, 0);

    // Glyphs stand edge to edge in their boxes; a character without a glyph takes no room.
    std::vector<double> xs;
    for (const auto& c : text->shape().graphics().commands())
        if (auto* r = std::get_if<platform::Graphics::DrawBitmapRect>(&c))
            xs.push_back(r->dst.x);
    // The "x" of "1x00" is skipped, so the three digits stand at multiples of the box width, 30.
    EXPECT_EQ(xs, (std::vector<double>{0, 30, 60}));

    const double F = 1000.0 / 60;
    double t = 0;
    for (int i = 0; i < 5; ++i, t += F) {
        view->enterFrame(t);
        EXPECT_EQ(text->phase(), 0);
        EXPECT_DOUBLE_EQ(text->shape().y(), 200);
    }
    view->enterFrame(t); // the sixth frame: the float begins, at its start
    EXPECT_EQ(text->phase(), 1);
    EXPECT_DOUBLE_EQ(text->shape().y(), 200);
    // The rise is timed from the sixth frame, not from registration. It lasts 500 ms: at 250 the
    // text is half of 30 higher and has lost a quarter of its alpha.
    const double start = t;
    view->enterFrame(start + 250);
    EXPECT_DOUBLE_EQ(text->shape().y(), 200 - 0.5 * 30);
    EXPECT_DOUBLE_EQ(text->shape().alpha(), 0.75);
    view->enterFrame(start + 500);
    EXPECT_EQ(view->visuals().size(), 2u);
    int calls = after->calls;
    // At exactly 500 the text is still there; the first frame past that removes it. The visual
    // registered after it must still get its turn in the pass where the text leaves.
    view->enterFrame(start + 501);
    EXPECT_EQ(view->visuals().size(), 1u);
    EXPECT_EQ(after->calls, calls + 1);
}
