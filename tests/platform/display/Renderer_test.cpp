/*
 * Renders small stages through the software renderer into a Texture's surface and reads the pixels
 * back. The first tests cover letterboxed scaling and the renewed upload of changed pictures. The
 * rest cover incremental repainting: DamageScene draws one frame, a change is made to its tree,
 * and the next frame must touch few pixels yet look exactly like a full render of the same tree.
 * The first frame has to come before the change, because a new renderer paints the whole stage
 * anyway.
 */
#include "platform/display/Bitmap.h"
#include "platform/display/Renderer.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/Texture.h"

#include <SDL_render.h>
#include <gtest/gtest.h>

#include <functional>

using namespace platform;

TEST(Renderer, LogicalSizeScalesTheStageLetterboxed) {
    // A window twice as wide as the logical screen: the picture is scaled to its height and
    // centred between black bars.
    auto target = Texture::create(200, 50, 0xFFFFFFFF);
    // The scale is the smaller of 200 / 50 = 4 and 50 / 25 = 2, so the stage becomes 100 x 50 and
    // leaves a bar of (200 - 100) / 2 = 50 pixels on either side.
    Stage stage(50, 25);
    stage.setColor(0x0000FF);
    auto* mark = stage.addChild(std::make_unique<Shape>());
    mark->graphics().beginFill(0xFF0000);
    mark->graphics().drawRect(0, 0, 10, 10);
    {
        // The renderer ends with this block, before the pixels are read, while target keeps the
        // surface alive beyond it.
        auto renderer = Renderer::forSurface(target->surface());
        EXPECT_TRUE(renderer->isSoftware());
        renderer->setLogicalSize(50, 25);
        // The stage colour is given as RGB without alpha; the OR makes the background opaque.
        renderer->renderFrame(stage, 0xFF000000 | stage.color());
    }
    EXPECT_EQ(target->getPixel(10, 25), 0xFF000000u);  // left bar
    EXPECT_EQ(target->getPixel(190, 25), 0xFF000000u); // right bar
    EXPECT_EQ(target->getPixel(55, 5), 0xFFFF0000u);   // the mark, doubled, from x = 50
    // Last pixel of the mark: 10 units doubled cover x 50 to 69 and y 0 to 19, so (71, 21) below
    // is already background.
    EXPECT_EQ(target->getPixel(69, 19), 0xFFFF0000u);
    EXPECT_EQ(target->getPixel(71, 21), 0xFF0000FFu);
    EXPECT_EQ(target->getPixel(145, 45), 0xFF0000FFu);
}

TEST(Renderer, PicturesChangedInPlaceAreUploadedAgain) {
    auto target = Texture::create(4, 4);
    auto picture = Texture::create(4, 4, 0xFF00FF00);
    auto renderer = Renderer::forSurface(target->surface());
    renderer->drawTexture(*picture, picture->bounds(), picture->bounds(), false);
    // SDL queues draw calls, so the surface may lack the picture until the queue is flushed.
    SDL_RenderFlush(renderer->sdl());
    EXPECT_EQ(target->getPixel(1, 1), 0xFF00FF00u);
    // The Texture object stays the same and just its pixels change, so an uploaded copy looked up
    // by object alone would still show green.
    picture->fillRect(picture->bounds(), 0xFFFF0000);
    renderer->drawTexture(*picture, picture->bounds(), picture->bounds(), false);
    SDL_RenderFlush(renderer->sdl());
    EXPECT_EQ(target->getPixel(1, 1), 0xFFFF0000u);
}

namespace {
/// A stage with overlapping content drawn incrementally into one picture and, for comparison,
/// from scratch into another.
struct DamageScene {
    Stage stage{64, 48};
    std::shared_ptr<Texture> red = Texture::create(8, 8, 0xFFFF0000);
    // Half-transparent, so a repaint that drew it again over its own old pixels, without restoring
    // what lies below, would show as a wrong colour.
    std::shared_ptr<Texture> glass = Texture::create(10, 10, 0x8000FF00);
    // Borrowed pointers: the tree owns these objects, and a removed child's pointer must not be
    // used again.
    Bitmap* tile = nullptr;
    Bitmap* pane = nullptr;
    Shape* bar = nullptr;
    Sprite* group = nullptr;
    std::shared_ptr<Texture> target = Texture::create(64, 48);
    // Draws into target's surface, so it is declared after target: members are built in this order
    // and destroyed in reverse.
    std::unique_ptr<Renderer> renderer = Renderer::forSurface(target->surface());

    // The bar covers y 20 to 25 and runs beneath both pictures. The tile (x 4 to 11, y 18 to 25)
    // and the pane (x 8 to 17, y 16 to 25) share 4 x 8 pixels, so repainting one of them also
    // means redrawing unchanged neighbours in the right order.
    DamageScene() {
        stage.setColor(0x202040);
        bar = stage.addChild(std::make_unique<Shape>());
        bar->graphics().beginFill(0xFFFFFF);
        bar->graphics().drawRect(0, 20, 64, 6);
        group = stage.addChild(std::make_unique<Sprite>());
        tile = group->addChild(std::make_unique<Bitmap>(red));
        tile->setPosition(4, 18);
        pane = group->addChild(std::make_unique<Bitmap>(glass));
        pane->setPosition(8, 16);
    }
    // True when something was painted, false when the tree has not changed since the last frame.
    bool frame() { return renderer->renderFrame(stage, 0xFF000000 | stage.color()); }
    /// Every pixel of the incremental picture against a fresh render of the same tree.
    ::testing::AssertionResult matchesFreshRender() {
        auto fresh = Texture::create(64, 48);
        // A renderer without history has to paint the whole stage, which makes its picture the
        // reference.
        Renderer::forSurface(fresh->surface())->renderFrame(stage, 0xFF000000 | stage.color());
        for (int y = 0; y < 48; ++y)
            for (int x = 0; x < 64; ++x)
                if (fresh->getPixel(x, y) != target->getPixel(x, y))
                    return ::testing::AssertionFailure()
                           << "pixel " << x << "," << y << " is " << std::hex
                           << target->getPixel(x, y) << ", fresh " << fresh->getPixel(x, y);
        return ::testing::AssertionSuccess();
    }
};

struct DamageCase {
    const char* name;
    std::function<void(DamageScene&)> change;
    std::uint64_t mostPixels; ///< the repaint may not exceed this
};

class RendererDamage : public ::testing::TestWithParam<DamageCase> {};
} // namespace

TEST(Renderer, AStillTreeRepaintsNothingAfterItsFirstFrame) {
    DamageScene scene;
    EXPECT_TRUE(scene.frame());
    EXPECT_EQ(scene.renderer->lastFrame().pixels, 64u * 48u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(scene.frame());
        EXPECT_EQ(scene.renderer->lastFrame().pixels, 0u);
        EXPECT_EQ(scene.renderer->lastFrame().drawCalls, 0);
    }
    // The tree is unchanged, yet the full 64 x 48 must be painted again.
    scene.renderer->invalidate();
    EXPECT_TRUE(scene.frame());
    EXPECT_EQ(scene.renderer->lastFrame().pixels, 64u * 48u);
    EXPECT_TRUE(scene.matchesFreshRender());
}

TEST_P(RendererDamage, RepaintsOnlyAroundTheChangeAndShowsTheSamePictureAsAFreshFrame) {
    DamageScene scene;
    // Uses up the full first repaint; otherwise the change would be part of a 3072-pixel frame and
    // break the limit below.
    scene.frame();
    GetParam().change(scene);
    EXPECT_TRUE(scene.frame());
    EXPECT_GT(scene.renderer->lastFrame().pixels, 0u);
    EXPECT_LE(scene.renderer->lastFrame().pixels, GetParam().mostPixels);
    EXPECT_TRUE(scene.matchesFreshRender());
    EXPECT_FALSE(scene.frame()); // and settles at once
}

// The limits are areas: 64 for the 8 x 8 tile, 100 for the 10 x 10 pane, doubled when something
// leaves one place for another. Sums such as 64 + 100 count the shared 32 pixels twice, so they
// are upper limits, not exact figures.
INSTANTIATE_TEST_SUITE_P(
    Changes, RendererDamage,
    ::testing::Values(
        // Old and new place of an 8 x 8 picture.
        DamageCase{"Moved", [](DamageScene& s) { s.tile->setX(30); }, 2 * 64},
        DamageCase{"Faded", [](DamageScene& s) { s.pane->setAlpha(0.3); }, 100},
        DamageCase{"Hidden", [](DamageScene& s) { s.tile->setVisible(false); }, 64},
        DamageCase{"Tinted",
                   [](DamageScene& s) {
                       ColorTransform ct;
                       ct.blueMultiplier = 0.5;
                       s.group->setColorTransform(ct);
                   },
                   64 + 100},
        DamageCase{"PixelsChangedInPlace",
                   [](DamageScene& s) { s.red->setPixel(1, 1, 0xFF0000FF); }, 64},
        // The tile comes above the half-transparent pane: where they overlap changes.
        DamageCase{"Reordered", [](DamageScene& s) { s.group->setChildIndex(s.tile, 1); }, 100},
        DamageCase{"Removed", [](DamageScene& s) { s.group->removeChild(s.pane); }, 100},
        DamageCase{"Masked",
                   [](DamageScene& s) {
                       // The mask ends at x = 10, which cuts two columns off the tile and leaves
                       // two of the pane.
                       s.group->setMaskRect(Rect{0, 0, 10, 48});
                   },
                   64 + 100},
        DamageCase{"GraphicsRedrawn",
                   [](DamageScene& s) {
                       s.bar->graphics().clear();
                       // clear() drops the fill as well, and a rectangle without a fill is not
                       // drawn.
                       s.bar->graphics().beginFill(0xFFFFFF);
                       s.bar->graphics().drawRect(0, 30, 64, 6);
                   },
                   2 * 64 * 6},
        // A new picture of the same size in place of a freed one (possibly at its address)
        // is still a change.
        DamageCase{"PictureReplaced",
                   [](DamageScene& s) {
                       // Both the tile and the scene let go of the old picture before the new one
                       // is created; while either held it, its address could not be used again.
                       s.tile->setTexture(nullptr);
                       s.red.reset();
                       s.tile->setTexture(Texture::create(8, 8, 0xFF00FFFF));
                   },
                   64}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Renderer, ChangesFarApartRepaintSeparateRectangles) {
    DamageScene scene;
    auto* far = scene.stage.addChild(std::make_unique<Bitmap>(Texture::create(4, 4, 0xFFFFFF00)));
    far->setPosition(56, 40);
    scene.frame();
    scene.tile->setY(0);
    far->setX(50);
    EXPECT_TRUE(scene.frame());
    // Old and new places of both: nothing between them is repainted.
    EXPECT_EQ(scene.renderer->lastFrame().rects, 4);
    // 128 + 32 = 160 pixels. A single rectangle around the four places would span x 4 to 59 and y
    // 0 to 43, which is 2464.
    EXPECT_EQ(scene.renderer->lastFrame().pixels, 2u * 8 * 8 + 2u * 4 * 4);
    EXPECT_TRUE(scene.matchesFreshRender());
}
