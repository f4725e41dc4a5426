// "test-scene": one panel per feature of the display layer, to look at after changing the
// renderer: shapes, a bitmap, the same bitmap mirrored, alpha, a mask, rotation, colour
// transforms and bitmap fills.
#include "platform/app/Runtime.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/Texture.h"
#include "snap/SceneRegistry.h"

#include <cmath>
#include <cstdlib>

using namespace platform;

namespace {
constexpr double PANEL = 200;

/// An arrow pointing right on a transparent ground, orange at its tail to yellow at its tip,
/// with a white flag on top of its tail, so every mirroring and rotation is plain to see.
std::shared_ptr<Texture> arrowPicture() {
    auto t = Texture::create(64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            bool shaft = x >= 4 && x < 40 && y >= 24 && y < 40;
            bool head = x >= 36 && x < 62 && std::abs(y - 32) < (62 - x);
            if (x >= 4 && x < 14 && y >= 12 && y < 24) {
                t->setPixel(x, y, 0xFFFFFFFF);
                continue;
            }
            if (!shaft && !head)
                continue;
            std::uint32_t green = std::uint32_t(0x60 + x * 2);
            t->setPixel(x, y, 0xFFFF0000 | (green << 8) | 0x20);
        }
    return t;
}

std::shared_ptr<Texture> checkerPicture() {
    auto t = Texture::create(16, 16, 0xFF2E7D32);
    t->fillRect({0, 0, 8, 8}, 0xFFA5D6A7);
    t->fillRect({8, 8, 8, 8}, 0xFFA5D6A7);
    return t;
}

Sprite* panel(Stage& stage, int column, int row) {
    auto* p = stage.addChild(std::make_unique<Sprite>());
    p->setPosition(20 + column * (PANEL + 20), 20 + row * (PANEL + 20));
    p->graphics().beginFill(0x263238);
    p->graphics().drawRect(0, 0, PANEL, PANEL);
    return p;
}

Shape* box(DisplayObjectContainer& parent, Rect r, std::uint32_t rgb, double alpha = 1) {
    auto* s = parent.addChild(std::make_unique<Shape>());
    s->graphics().beginFill(rgb, alpha);
    s->graphics().drawRect(r.x, r.y, r.width, r.height);
    return s;
}

Bitmap* picture(DisplayObjectContainer& parent, std::shared_ptr<Texture> t, double x, double y) {
    auto* b = parent.addChild(std::make_unique<Bitmap>(std::move(t), true));
    b->setPosition(x, y);
    return b;
}
} // namespace

GORVIX_SNAP_SCENE(
    testScene, "test-scene",
    "shapes, a bitmap, mirroring, alpha, a mask, rotation, colour transforms, fills") {
    Stage& stage = ctx.runtime.stage();
    stage.setColor(0x101820);
    auto arrow = arrowPicture();

    // Shapes.
    Sprite* shapes = panel(stage, 0, 0);
    box(*shapes, {20, 20, 70, 70}, 0xE53935);
    box(*shapes, {110, 20, 70, 70}, 0x43A047);
    box(*shapes, {20, 110, 160, 70}, 0x1E88E5);

    // A bitmap at its size and stretched twice as wide.
    Sprite* bitmaps = panel(stage, 1, 0);
    picture(*bitmaps, arrow, 20, 20);
    picture(*bitmaps, arrow, 20, 110)->setScaleX(2.5);

    // Mirroring: the same picture flipped left-right and upside down.
    Sprite* mirror = panel(stage, 2, 0);
    picture(*mirror, arrow, 20 + 64, 20)->setScaleX(-1);
    Bitmap* upside = picture(*mirror, arrow, 116 + 64, 20 + 64);
    upside->setScaleX(-1);
    upside->setScaleY(-1);
    Sprite* flippedGroup = mirror->addChild(std::make_unique<Sprite>());
    flippedGroup->setPosition(180, 110);
    flippedGroup->setScaleX(-1);
    picture(*flippedGroup, arrow, 0, 0);
    box(*flippedGroup, {70, 20, 20, 20}, 0xFFFFFF);

    // Alpha: three half-transparent squares overlapping; a faded arrow.
    Sprite* alpha = panel(stage, 3, 0);
    box(*alpha, {20, 20, 90, 90}, 0xFF0000, 0.5);
    box(*alpha, {60, 50, 90, 90}, 0x00FF00, 0.5);
    box(*alpha, {100, 80, 90, 90}, 0x0000FF, 0.5);
    picture(*alpha, arrow, 10, 130)->setAlpha(0.35);

    // A mask: stripes cut to a rectangle.
    Sprite* mask = panel(stage, 0, 1);
    Sprite* stripes = mask->addChild(std::make_unique<Sprite>());
    for (int i = 0; i < 10; ++i)
        box(*stripes, {0, i * 20.0, PANEL, 10}, i % 2 ? 0xFDD835 : 0x8E24AA);
    stripes->setMaskRect(Rect{40, 30, 120, 140});

    // Rotation.
    Sprite* rotated = panel(stage, 1, 1);
    for (int i = 0; i < 3; ++i) {
        Bitmap* b = picture(*rotated, arrow, 100, 100);
        b->setRotation(-45.0 + i * 60);
    }

    // Colour transforms: green only (multiplier), a brightened copy (offset), a grey copy
    // (colour matrix on the pixels) and a grey group (colour-matrix filter on the object).
    Sprite* colours = panel(stage, 2, 1);
    ColorTransform greenOnly;
    greenOnly.redMultiplier = 0;
    greenOnly.blueMultiplier = 0;
    picture(*colours, arrow, 10, 20)->setColorTransform(greenOnly);
    ColorTransform bright;
    bright.blueOffset = 200;
    picture(*colours, arrow, 110, 20)->setColorTransform(bright);
    auto grey = arrow->clone();
    grey->applyColorMatrix(Texture::greyMatrix());
    picture(*colours, grey, 10, 110);
    Sprite* greyGroup = colours->addChild(std::make_unique<Sprite>());
    greyGroup->setPosition(110, 110);
    box(*greyGroup, {0, 0, 80, 70}, 0x1E88E5);
    picture(*greyGroup, arrow, 8, 3);
    greyGroup->setColorMatrixFilter(Texture::greyMatrix());

    // Bitmap fills: a tiled checker, and a picture rectangle mirrored and repeated.
    Sprite* fills = panel(stage, 3, 1);
    Shape* tiles = fills->addChild(std::make_unique<Shape>());
    tiles->graphics().beginBitmapFill(checkerPicture(), Matrix::scaling(1.5, 1.5), true);
    tiles->graphics().drawRect(10, 10, 180, 80);
    tiles->graphics().endFill();
    tiles->graphics().drawBitmapRect(arrow, {0, 0, 64, 64}, {10, 110, 160, 64}, true, true, true);
}
