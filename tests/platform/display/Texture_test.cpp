/*
 * Changes pixels of in-memory Textures and compares exact ARGB values, then saves pictures to
 * temporary folders and reads them back directly or through TextureCache. A Texture is shared by
 * its holders, so changes and dispose() reach each of them, while clone() makes separate pixels.
 * The cache test depends on its order: load, dispose, load again, then let go of the picture and
 * purge.
 */
#include "platform/display/Texture.h"
#include "platform/display/TextureCache.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>

using namespace platform;

TEST(Texture, ColorTransformChangesPixelsInPlace) {
    auto t = Texture::create(4, 2, 0xFF808080);
    t->setPixel(0, 0, 0x80FF4010);
    std::uint64_t before = t->version();
    // Keep green only (the counter's alert turns its atlas from white to green).
    ColorTransform greenOnly;
    greenOnly.redMultiplier = 0;
    greenOnly.blueMultiplier = 0;
    t->applyColorTransform(greenOnly);
    // Green and alpha pass through untouched; the colour is not scaled by the alpha of 0x80.
    EXPECT_EQ(t->getPixel(0, 0), 0x80004000u);
    EXPECT_EQ(t->getPixel(3, 1), 0xFF008000u);
    EXPECT_GT(t->version(), before); // the GPU copy will be refreshed

    // Offsets clamp at 255, and an area limits the change.
    ColorTransform brighten;
    brighten.redOffset = 200;
    t->applyColorTransform(brighten, Rect{2, 0, 2, 2});
    EXPECT_EQ(t->getPixel(1, 0), 0xFF008000u);
    // Red was 0 after the first transform, so 0 + 200 = 200 (0xC8); pixel (1, 0) lies just left of
    // the area.
    EXPECT_EQ(t->getPixel(2, 0), 0xFFC88000u);
}

TEST(Texture, ColorTransformConcatMatchesApplyingInTurn) {
    ColorTransform a{0.5, 1, 1, 0.5, 10, 0, 0, 0};
    ColorTransform b{2, 0.5, 1, 1, 0, 20, 0, 10};
    std::uint32_t p = 0xC8646464;
    // a comes first. Red goes 100 * 0.5 + 10 = 60, then 60 * 2 = 120; the other order would give
    // 110. The joined form needs multiplier 1 and offset 20, because b also scales a's offset.
    EXPECT_EQ(a.concat(b).apply(p), b.apply(a.apply(p)));
}

TEST(Texture, GreyMatrixAndPixelArrays) {
    auto t = Texture::create(2, 1);
    t->setPixels({0xFFFF0000, 0x400000FF});
    t->applyColorMatrix(Texture::greyMatrix());
    auto px = t->getPixels();
    ASSERT_EQ(px.size(), 2u);
    EXPECT_EQ(px[0], 0xFF4C4C4Cu); // 0.299 * 255 = 76
    EXPECT_EQ(px[1], 0x401D1D1Du); // 0.114 * 255 = 29, alpha kept
    // The array must hold width * height values; here 3 are given for 2 pixels.
    EXPECT_THROW(t->setPixels({1, 2, 3}), std::invalid_argument);
}

TEST(Texture, CopyPixelsAndCloneAreIndependent) {
    auto src = Texture::create(4, 4, 0x00000000);
    src->fillRect({1, 1, 2, 2}, 0x80112233);
    auto dst = Texture::create(4, 4, 0xFFFFFFFF);
    dst->copyPixels(*src, {1, 1, 2, 2}, {0, 0});
    // The source square lands on (0, 0) to (1, 1), so (2, 2) is the nearest diagonal pixel that
    // must stay white.
    EXPECT_EQ(dst->getPixel(0, 0), 0x80112233u); // copied, not blended
    EXPECT_EQ(dst->getPixel(2, 2), 0xFFFFFFFFu);

    auto copy = dst->clone();
    copy->setPixel(0, 0, 0);
    EXPECT_EQ(dst->getPixel(0, 0), 0x80112233u);
}

TEST(Texture, PngRoundTripAndSharedCache) {
    auto dir = std::filesystem::temp_directory_path() / "gorvix_texture_test";
    std::filesystem::create_directories(dir);
    auto t = Texture::create(3, 2, 0xFF00FF00);
    t->setPixel(2, 1, 0x7F0000FF);
    ASSERT_TRUE(t->savePNG(dir / "pic.png"));

    TextureCache cache(dir);
    auto a = cache.get("pic.png");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->width(), 3);
    EXPECT_EQ(a->getPixel(2, 1), 0x7F0000FFu);
    EXPECT_EQ(cache.get(dir / "pic.png"), a); // same file, same picture
    EXPECT_EQ(cache.get("missing.png"), nullptr);
    // The failed lookup leaves no entry behind, and the two spellings of the path share one.
    EXPECT_EQ(cache.size(), 1u);
    EXPECT_EQ(cache.bytes(), 3u * 2 * 4);

    // A holder disposed the shared picture: the next asker gets it decoded afresh.
    a->dispose();
    auto again = cache.get("pic.png");
    ASSERT_TRUE(again);
    EXPECT_FALSE(again->disposed());
    EXPECT_EQ(again->getPixel(2, 1), 0x7F0000FFu);
    // The fresh picture takes the place of the disposed one instead of adding a second entry.
    EXPECT_EQ(cache.size(), 1u);

    a.reset();
    again.reset();
    // With no holder left outside the cache, purge can drop the picture.
    cache.purge();
    EXPECT_EQ(cache.size(), 0u);
    std::filesystem::remove_all(dir);
}

TEST(Texture, ReadsJpegPictures) {
    auto dir = std::filesystem::temp_directory_path() / "gorvix_texture_jpeg";
    std::filesystem::create_directories(dir);
    auto t = Texture::create(16, 8, 0xFF3080C0);
    ASSERT_EQ(IMG_SaveJPG(t->surface(), (dir / "bg.jpg").c_str(), 95), 0) << IMG_GetError();
    auto loaded = Texture::load(dir / "bg.jpg");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->width(), 16);
    EXPECT_EQ(loaded->height(), 8);
    // JPEG is lossy, so colours get a tolerance of 6; it stores no alpha, so the result must be
    // fully opaque.
    std::uint32_t p = loaded->getPixel(8, 4);
    EXPECT_EQ(p >> 24, 0xFFu);
    EXPECT_NEAR(int((p >> 16) & 0xFF), 0x30, 6);
    EXPECT_NEAR(int(p & 0xFF), 0xC0, 6);
    std::filesystem::remove_all(dir);
}

TEST(Texture, DisposeEmptiesEveryHolder) {
    auto t = Texture::create(2, 2, 0xFFFFFFFF);
    auto other = t;
    // Acts on the shared picture, not on this pointer: other sees size 0, reads pixels as 0 and
    // has nothing to save.
    t->dispose();
    EXPECT_TRUE(other->disposed());
    EXPECT_EQ(other->width(), 0);
    EXPECT_EQ(other->getPixel(0, 0), 0u);
    EXPECT_FALSE(other->savePNG("/nonexistent/x.png"));
}
