/*
 * These tests cover the arithmetic that maps an atlas frame to a rectangle on screen, and the
 * drawing built on it. placeFrame() works out source, target and mirroring as plain values, which
 * a table can check without any picture. drawFrame() is then checked twice, through the recorded
 * command and through the pixels of a snapshot.
 */
#include "mobile/components/spriteSheet/FramePlacement.h"
#include "mobile/components/spriteSheet/SheetFrameData.h"
#include "platform/display/Graphics.h"
#include "platform/display/Shape.h"
#include "platform/display/Snapshot.h"
#include "platform/display/Texture.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace mobile;
using platform::Point;
using platform::Rect;

TEST(FramePlacement, PutsTrimmedPixelsWhereTheySatInTheUntrimmedFrame) {
    struct Case {
        const char* what;
        SheetFrameData frame;
        Point origin;
        double sx, sy;
        Rect dst;
        bool flipX;
    };
    const SheetFrameData plain({3, 4, 20, 10}, {0, 0, 20, 10});
    // The second rectangle is the untrimmed frame: its negative corner says that 5 columns on the
    // left and 7 rows at the top were cut off, out of a 32 x 24 box.
    const SheetFrameData trimmed({30, 0, 20, 10}, {-5, -7, 32, 24});
    // The cut-off margin is scaled along with the pixels: for the uneven case x is 100 + 5 * 2 =
    // 110 and y is 50 + 7 * 0.5 = 53.5. In the mirrored trimmed case the pixels end at 32 - 5 = 27
    // and so start at 27 - 20 = 7.
    const Case cases[] = {
        {"untrimmed at the origin", plain, {0, 0}, 1, 1, {0, 0, 20, 10}, false},
        {"untrimmed, moved and halved", plain, {10, 20}, 0.5, 0.5, {10, 20, 10, 5}, false},
        {"trimmed", trimmed, {0, 0}, 1, 1, {5, 7, 20, 10}, false},
        {"trimmed, scaled unevenly", trimmed, {100, 50}, 2, 0.5, {110, 53.5, 40, 5}, false},
        // Mirrored: the origin is the right edge of the 32-wide box, so the pixels that sat 5
        // from its left now end 5 from its right edge at 0.
        {"trimmed, mirrored", trimmed, {32, 0}, -1, 1, {7, 7, 20, 10}, true},
        {"mirrored at double size", plain, {40, 0}, -2, 2, {0, 0, 40, 20}, true},
    };
    for (const Case& c : cases) {
        FramePlacement p = placeFrame(c.frame, c.origin, c.sx, c.sy);
        EXPECT_EQ(p.src, c.frame.texture) << c.what;
        EXPECT_EQ(p.dst, c.dst) << c.what;
        EXPECT_EQ(p.flipX, c.flipX) << c.what;
    }
    // Mirroring works from left to right only; a negative vertical scale is refused with an
    // exception.
    EXPECT_THROW(placeFrame(plain, {0, 0}, 1, -1), std::invalid_argument);
}

TEST(FramePlacement, DrawsOneSmoothedRectangleAndNothingWithoutAPicture) {
    auto picture = platform::Texture::create(64, 32);
    const SheetFrameData trimmed({30, 0, 20, 10}, {-5, -7, 32, 24});
    platform::Graphics g;
    drawFrame(g, picture, trimmed, {0, 0}, 1, 1);
    ASSERT_EQ(g.commands().size(), 1u);
    auto cmd = std::get<platform::Graphics::DrawBitmapRect>(g.commands()[0]);
    EXPECT_EQ(cmd.texture, picture);
    EXPECT_EQ(cmd.src, (Rect{30, 0, 20, 10}));
    EXPECT_EQ(cmd.dst, (Rect{5, 7, 20, 10}));
    EXPECT_TRUE(cmd.smooth);
    EXPECT_FALSE(cmd.repeat);

    // A null picture and a disposed one are both passed over quietly, so the count stays at the
    // one command drawn above.
    drawFrame(g, nullptr, trimmed, {0, 0}, 1, 1);
    picture->dispose();
    drawFrame(g, picture, trimmed, {0, 0}, 1, 1);
    EXPECT_EQ(g.commands().size(), 1u);
}

TEST(FramePlacement, MirroredPixelsLandOnTheOtherSide) {
    // A 4 x 1 frame, red at its left pixel: mirrored into a box at x 0..4 the red pixel is the
    // rightmost one.
    auto picture = platform::Texture::create(4, 1, 0xFF0000FF);
    picture->setPixel(0, 0, 0xFFFF0000);
    const SheetFrameData frame({0, 0, 4, 1}, {0, 0, 4, 1});
    platform::Shape shape;
    // With a horizontal scale of -1 the origin is the right edge, so x 4 puts the frame into 0 to
    // 4.
    drawFrame(shape.graphics(), picture, frame, {4, 0}, -1, 1, false);
    auto shot = platform::Snapshot::ofNode(shape);
    ASSERT_EQ(shot->width(), 4);
    EXPECT_EQ(shot->getPixel(3, 0), 0xFFFF0000u);
    EXPECT_EQ(shot->getPixel(0, 0), 0xFF0000FFu);
}
