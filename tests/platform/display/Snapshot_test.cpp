/*
 * Builds small display trees, turns them into pictures with Snapshot and compares single pixels.
 * Most tests place flat colours so that a wrong position, order or mirroring puts another colour
 * under the sampled point. Exact comparison is used where a colour passes through unblended, and
 * near() where blending or a colour matrix may round. A snapshot is a picture of one moment, so
 * tests that change the tree afterwards take a new one.
 */
#include "platform/display/Bitmap.h"
#include "platform/display/Shape.h"
#include "platform/display/Snapshot.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/Texture.h"

#include <gtest/gtest.h>

#include <cstdio>

using namespace platform;

namespace {
/// A 2x1 picture: red on the left, blue on the right, so mirroring shows.
std::shared_ptr<Texture> redBlue() {
    auto t = Texture::create(2, 1);
    t->setPixels({0xFFFF0000, 0xFF0000FF});
    return t;
}

// Adds a filled rectangle in the parent's own coordinates. The parent owns the shape; the returned
// pointer is for further changes to it.
Shape* rect(DisplayObjectContainer& parent, Rect r, std::uint32_t rgb, double alpha = 1) {
    auto* s = parent.addChild(std::make_unique<Shape>());
    s->graphics().beginFill(rgb, alpha);
    s->graphics().drawRect(r.x, r.y, r.width, r.height);
    return s;
}

/// Channels may differ by two from rounding in SDL's blenders.
::testing::AssertionResult near(std::uint32_t actual, std::uint32_t expected) {
    // Runs over the four bytes, alpha included, so a wrong opacity fails as well.
    for (int shift = 0; shift < 32; shift += 8) {
        int a = (actual >> shift) & 0xFF, e = (expected >> shift) & 0xFF;
        if (std::abs(a - e) > 2) {
            char text[64];
            std::snprintf(text, sizeof text, "0x%08X is not near 0x%08X", actual, expected);
            return ::testing::AssertionFailure() << text;
        }
    }
    return ::testing::AssertionSuccess();
}
} // namespace

TEST(Snapshot, StageBackgroundShapesAndAlpha) {
    Stage stage(40, 20);
    stage.setColor(0x000080);
    rect(stage, {0, 0, 10, 10}, 0xFFFFFF);
    Shape* half = rect(stage, {10, 0, 10, 10}, 0xFF0000);
    half->setAlpha(0.5);
    auto pic = Snapshot::ofStage(stage);
    ASSERT_EQ(pic->width(), 40);
    ASSERT_EQ(pic->height(), 20);
    EXPECT_EQ(pic->getPixel(5, 5), 0xFFFFFFFFu);
    // Red is 255 * 0.5 = 128 (0x80), and half of the navy's 128 blue remains, 64 (0x40).
    EXPECT_TRUE(near(pic->getPixel(15, 5), 0xFF800040)); // half red over navy
    // Half-transparent pictures over the opaque background leave it opaque.
    auto* ghost = stage.addChild(std::make_unique<Bitmap>(Texture::create(10, 10, 0x80FFFFFF)));
    ghost->setPosition(20, 0);
    pic = Snapshot::ofStage(stage);
    EXPECT_EQ(pic->getPixel(25, 5) >> 24, 0xFFu);
    // White at half strength adds 128 to each channel; blue also keeps 64 of the background,
    // giving 192 (0xC0).
    EXPECT_TRUE(near(pic->getPixel(25, 5), 0xFF8080C0));
    EXPECT_EQ(pic->getPixel(30, 15), 0xFF000080u);
    EXPECT_EQ(pic->getPixel(9, 9), 0xFFFFFFFFu);
    // Right and bottom edges are exclusive: (9, 9) is the last white pixel, and (10, 10) lies just
    // below the red square.
    EXPECT_EQ(pic->getPixel(10, 10), 0xFF000080u);
}

TEST(Snapshot, MirroredScaledBitmap) {
    Stage stage(20, 10);
    auto* plain = stage.addChild(std::make_unique<Bitmap>(redBlue()));
    // 2 x 1 becomes 8 x 4, with red at x 0 to 3 and blue at x 4 to 7.
    plain->setScale(4);
    auto* mirrored = stage.addChild(std::make_unique<Bitmap>(redBlue()));
    mirrored->setPosition(20, 0);
    mirrored->setScaleX(-4); // drawn from x 12 to 20, blue first
    mirrored->setScaleY(4);
    auto pic = Snapshot::ofStage(stage);
    EXPECT_EQ(pic->getPixel(1, 1), 0xFFFF0000u);
    EXPECT_EQ(pic->getPixel(6, 3), 0xFF0000FFu);
    EXPECT_EQ(pic->getPixel(13, 1), 0xFF0000FFu);
    EXPECT_EQ(pic->getPixel(18, 3), 0xFFFF0000u);
    // Between the two pictures, which end at x 7 and begin at x 12, the default black background
    // shows.
    EXPECT_EQ(pic->getPixel(10, 1), 0xFF000000u);
}

TEST(Snapshot, MaskClipsChildren) {
    Stage stage(20, 20);
    auto* holder = stage.addChild(std::make_unique<Sprite>());
    holder->setPosition(5, 5);
    // The mask is in the holder's own coordinates: moved by (5, 5), it leaves x 5 to 9 and y 5 to
    // 14 of the stage visible, half the width of the child.
    holder->setMaskRect(Rect{0, 0, 5, 10});
    rect(*holder, {0, 0, 10, 10}, 0x00FF00);
    auto pic = Snapshot::ofStage(stage);
    EXPECT_EQ(pic->getPixel(6, 6), 0xFF00FF00u);
    EXPECT_EQ(pic->getPixel(9, 14), 0xFF00FF00u);
    EXPECT_EQ(pic->getPixel(10, 6), 0xFF000000u); // clipped away
}

TEST(Snapshot, ColorTransformsOnBitmapsAndFills) {
    Stage stage(30, 10);
    auto* tinted = stage.addChild(std::make_unique<Bitmap>(Texture::create(10, 10, 0xFFFFFFFF)));
    // A new ColorTransform changes nothing until its fields are set, so red and alpha pass through
    // here.
    ColorTransform redOnly;
    redOnly.greenMultiplier = 0;
    redOnly.blueMultiplier = 0;
    tinted->setColorTransform(redOnly);
    // Offsets cannot be done by texture modulation; they still must show.
    auto* offset = stage.addChild(std::make_unique<Bitmap>(Texture::create(10, 10, 0xFF000000)));
    offset->setX(10);
    ColorTransform plusBlue;
    // The picture is black, and no multiplier can make blue out of 0; the colour can come from the
    // offset alone.
    plusBlue.blueOffset = 255;
    offset->setColorTransform(plusBlue);
    // A parent's transform applies to its children's fills.
    auto* parent = stage.addChild(std::make_unique<Sprite>());
    // The shape below has no transform of its own, so its white turns red through the parent.
    parent->setColorTransform(redOnly);
    rect(*parent, {20, 0, 10, 10}, 0xFFFFFF);

    auto pic = Snapshot::ofStage(stage);
    EXPECT_EQ(pic->getPixel(5, 5), 0xFFFF0000u);
    EXPECT_EQ(pic->getPixel(15, 5), 0xFF0000FFu);
    EXPECT_EQ(pic->getPixel(25, 5), 0xFFFF0000u);
}

TEST(Snapshot, BitmapFillTilesAndBitmapRects) {
    Stage stage(16, 8);
    auto* s = stage.addChild(std::make_unique<Shape>());
    // Tiles of the red/blue picture scaled 2x: red red blue blue red red ...
    s->graphics().beginBitmapFill(redBlue(), Matrix::scaling(2, 2), true);
    // A scaled tile is 4 x 2, so the rectangle holds two across and two down. x = 5 is 1 within
    // its tile, red; x = 7 is 3, blue.
    s->graphics().drawRect(0, 0, 8, 4);
    s->graphics().endFill();
    // Stretched and mirrored into 8 x 4 at (8, 4): blue half first.
    s->graphics().drawBitmapRect(redBlue(), {0, 0, 2, 1}, {8, 4, 8, 4}, false, false, true);
    auto pic = Snapshot::ofStage(stage);
    EXPECT_EQ(pic->getPixel(0, 0), 0xFFFF0000u);
    EXPECT_EQ(pic->getPixel(2, 1), 0xFF0000FFu);
    EXPECT_EQ(pic->getPixel(5, 3), 0xFFFF0000u);
    EXPECT_EQ(pic->getPixel(7, 3), 0xFF0000FFu);
    // The stretched picture gives each source pixel 4 columns: blue at x 8 to 11, red at x 12 to
    // 15.
    EXPECT_EQ(pic->getPixel(9, 5), 0xFF0000FFu);
    EXPECT_EQ(pic->getPixel(14, 5), 0xFFFF0000u);
}

TEST(Snapshot, NodeCaptureIgnoresItsPlacementAndCropsToBounds) {
    Stage stage(100, 100);
    auto* node = stage.addChild(std::make_unique<Sprite>());
    node->setPosition(50, 50);
    node->setScale(3);
    rect(*node, {2, 2, 4, 3}, 0xFF00FF);
    // Taken in the node's own space: the result is 4 x 3, not the 12 x 9 it covers on the stage,
    // and the local point (2, 2) becomes pixel (0, 0).
    auto pic = Snapshot::ofNode(*node);
    ASSERT_EQ(pic->width(), 4);
    ASSERT_EQ(pic->height(), 3);
    EXPECT_EQ(pic->getPixel(0, 0), 0xFFFF00FFu);
    EXPECT_EQ(pic->getPixel(3, 2), 0xFFFF00FFu);
}

TEST(Snapshot, DrawIntoAPictureBlendsOverItsPixels) {
    auto back = Texture::create(4, 4, 0xFF000000);
    auto dot = Texture::create(2, 2, 0x80FFFFFF);
    // draw() blends by the source's alpha, unlike copyPixels, which replaces pixels; half white
    // over black gives 0x80.
    back->draw(*dot, Matrix::translation(2, 2));
    EXPECT_EQ(back->getPixel(0, 0), 0xFF000000u);
    EXPECT_TRUE(near(back->getPixel(3, 3), 0xFF808080));
}

TEST(Snapshot, ColorMatrixFilterGreysTheWholeObject) {
    Stage stage(30, 10);
    auto* button = stage.addChild(std::make_unique<Sprite>());
    button->setX(10);
    rect(*button, {0, 0, 5, 10}, 0xFF0000);
    // The icon has no filter of its own and must be greyed as part of the button.
    auto* icon = button->addChild(std::make_unique<Bitmap>(Texture::create(5, 10, 0xFF0000FF)));
    icon->setX(5);
    button->setColorMatrixFilter(Texture::greyMatrix());
    rect(stage, {0, 0, 10, 10}, 0xFF0000); // a sibling stays in colour

    auto pic = Snapshot::ofStage(stage);
    EXPECT_EQ(pic->getPixel(5, 5), 0xFFFF0000u);
    // Red weighs 0.299 * 255 = 76 (0x4C) and blue 0.114 * 255 = 29 (0x1D), so the two halves
    // become different greys.
    EXPECT_TRUE(near(pic->getPixel(12, 5), 0xFF4C4C4C));
    EXPECT_TRUE(near(pic->getPixel(17, 5), 0xFF1D1D1D));
    EXPECT_EQ(pic->getPixel(25, 5), 0xFF000000u);

    // The filtered picture follows changes to the object.
    icon->setVisible(false);
    // An empty optional takes the filter off, so the button's red returns while the hidden icon
    // leaves background at x 15 to 19.
    button->setColorMatrixFilter(std::nullopt);
    pic = Snapshot::ofStage(stage);
    EXPECT_EQ(pic->getPixel(12, 5), 0xFFFF0000u);
    EXPECT_EQ(pic->getPixel(17, 5), 0xFF000000u);
}

TEST(Snapshot, RotatedBitmaps) {
    Stage stage(20, 20);
    // A half turn about (10, 10): the picture lies to the upper left, blue first.
    auto* half = stage.addChild(std::make_unique<Bitmap>(redBlue()));
    half->setPosition(10, 10);
    half->setScale(4);
    // The 8 x 4 picture now covers x 2 to 9 and y 6 to 9, with blue in the left four columns.
    half->setRotation(180);
    // A quarter turn about (14, 10): +x runs down, so red above blue.
    auto* quarter = stage.addChild(std::make_unique<Bitmap>(redBlue()));
    quarter->setPosition(14, 10);
    quarter->setScale(4);
    // Local +y now points left, so the picture covers x 10 to 13 and y 10 to 17, red down to y 13.
    quarter->setRotation(90);
    // Must be exactly 0: the sine of pi in floating point is about 1.2e-16, which would make a
    // plain half turn look like a skewed matrix.
    EXPECT_EQ(half->transformMatrix().b, 0);
    // Mirrored, then a quarter turn about (2, 12): the picture runs upwards, blue above red.
    auto* mirrored = stage.addChild(std::make_unique<Bitmap>(redBlue()));
    mirrored->setPosition(2, 12);
    mirrored->setScaleX(-4);
    mirrored->setScaleY(4);
    // The picture covers y 4 to 11, blue down to y 7, and x -2 to 1, so just its two right columns
    // are on the stage.
    mirrored->setRotation(90);

    auto pic = Snapshot::ofStage(stage);
    EXPECT_EQ(pic->getPixel(3, 8), 0xFF0000FFu);
    EXPECT_EQ(pic->getPixel(7, 8), 0xFFFF0000u);
    EXPECT_EQ(pic->getPixel(12, 12), 0xFFFF0000u);
    EXPECT_EQ(pic->getPixel(12, 16), 0xFF0000FFu);
    EXPECT_EQ(pic->getPixel(12, 5), 0xFF000000u);
    EXPECT_EQ(pic->getPixel(1, 10), 0xFFFF0000u);
    EXPECT_EQ(pic->getPixel(1, 6), 0xFF0000FFu);
}
