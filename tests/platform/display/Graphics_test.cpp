#include "platform/display/Graphics.h"
#include "platform/display/Texture.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(Graphics, KeepsCommandsInOrderUntilCleared) {
    Graphics g;
    auto tex = Texture::create(8, 8);
    g.beginFill(0x12345678, 0.5); // the alpha byte of a colour is not part of it
    g.drawRect(10, 10, -5, 4);    // a negative size is the same rectangle from the other corner
    g.beginBitmapFill(tex, Matrix::scaling(-1, 1), true, true);
    g.drawRect(0, 0, 16, 8);
    g.endFill();
    g.drawBitmapRect(tex, {0, 0, 4, 4}, {20, 0, 8, 8}, true, false, true);

    const auto& c = g.commands();
    ASSERT_EQ(c.size(), 6u);
    auto fill = std::get<Graphics::SolidFill>(c[0]);
    EXPECT_EQ(fill.color, 0x345678u);
    EXPECT_EQ(fill.alpha, 0.5);
    EXPECT_EQ(std::get<Graphics::DrawRect>(c[1]).rect, (Rect{5, 10, 5, 4}));
    auto bf = std::get<Graphics::BitmapFill>(c[2]);
    EXPECT_EQ(bf.texture, tex);
    EXPECT_EQ(bf.matrix.a, -1);
    EXPECT_TRUE(std::holds_alternative<Graphics::EndFill>(c[4]));
    auto br = std::get<Graphics::DrawBitmapRect>(c[5]);
    EXPECT_EQ(br.dst, (Rect{20, 0, 8, 8}));
    EXPECT_TRUE(br.flipX);
    EXPECT_FALSE(br.repeat);

    EXPECT_EQ(g.bounds(), (Rect{0, 0, 28, 14}));
    g.clear();
    EXPECT_TRUE(g.empty());
    EXPECT_TRUE(g.bounds().isEmpty());
}

TEST(Graphics, HitTestCountsFilledAndBitmapRectanglesOnly) {
    Graphics g;
    g.drawRect(0, 0, 10, 10); // no fill yet: drawn nowhere, touches nothing
    g.beginFill(0, 0);        // fully transparent fills do take touches
    g.drawRect(20, 0, 10, 10);
    g.endFill();
    g.drawRect(40, 0, 10, 10);
    g.drawBitmapRect(Texture::create(2, 2), {0, 0, 2, 2}, {60, 0, 10, 10});
    EXPECT_FALSE(g.hitTest({5, 5}));
    EXPECT_TRUE(g.hitTest({25, 5}));
    EXPECT_FALSE(g.hitTest({30, 5})); // right edge is outside
    EXPECT_FALSE(g.hitTest({45, 5}));
    EXPECT_TRUE(g.hitTest({65, 5}));
}
