/*
 * Feeds raw picture bytes to PictureLimits and checks that sizes are read from the header alone
 * and that oversized claims are refused. Fixture files with huge claimed sizes, some cut short in
 * memory, are the pictures to refuse; the packaged assets are the ones that must pass.
 * Texture::load and TextureCache are given files too, so the limit is checked where pictures get
 * loaded as well as in PictureLimits itself.
 */
#include "platform/display/PictureLimits.h"
#include "platform/display/Texture.h"
#include "platform/display/TextureCache.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

using platform::PictureLimits;

namespace {
const std::filesystem::path PICTURES = std::filesystem::path(GORVIX_FIXTURES) / "corpus/pictures";

// A file that cannot be opened gives an empty string rather than an error, so a caller must rule
// that out before a refusal means anything.
std::string bytesOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}
} // namespace

TEST(PictureLimits, HeadersThatClaimTooMuchAreRefusedBeforeDecoding) {
    struct Case {
        const char* file;
        std::int64_t width, height; // 0 x 0: no size can be read
    };
    // 100000 x 1 holds fewer pixels than a 400 x 300 picture, so refusing it depends on the length
    // of a side, not on the area.
    for (const Case& c :
         {Case{"png_12000x12000.png", 12000, 12000}, Case{"png_65535x65535.png", 65535, 65535},
          Case{"png_100000x1.png", 100000, 1}, Case{"jpeg_65500x65500.jpg", 65500, 65500},
          Case{"gif_frame_60000x60000.gif", 60000, 60000},
          Case{"bmp_50000x50000.bmp", 50000, 50000}, Case{"not_a_picture.png", 0, 0}}) {
        std::string bytes = bytesOf(PICTURES / c.file);
        ASSERT_FALSE(bytes.empty()) << c.file;
        auto size = PictureLimits::readSize(bytes);
        if (c.width == 0) {
            EXPECT_FALSE(size) << c.file;
        } else {
            ASSERT_TRUE(size) << c.file;
            EXPECT_EQ(size->width, c.width) << c.file;
            EXPECT_EQ(size->height, c.height) << c.file;
        }
        // A size that was read correctly is still refused: readSize reports, check decides.
        EXPECT_FALSE(PictureLimits::check(bytes, c.file)) << c.file;
        EXPECT_EQ(platform::Texture::load(PICTURES / c.file), nullptr) << c.file;
    }
}

TEST(PictureLimits, CutHeadersAreRefusedAndTheDisplayCanLowerTheLimit) {
    std::string png = bytesOf(PICTURES / "png_12000x12000.png");
    // A PNG keeps its height in bytes 20 to 23, so a cut at 20 leaves the width whole and a cut at
    // 23 lacks just the last byte of the height.
    for (std::size_t cut : {0u, 1u, 8u, 12u, 20u, 23u})
        EXPECT_FALSE(PictureLimits::readSize(png.substr(0, cut))) << cut;
    std::string jpeg = bytesOf(PICTURES / "jpeg_65500x65500.jpg");
    for (std::size_t cut : {3u, 19u, 24u, 27u})
        EXPECT_FALSE(PictureLimits::readSize(jpeg.substr(0, cut))) << cut;

    // 0 means the display names no limit; otherwise the smaller limit wins, so 16384 comes back as
    // MAX_SIDE.
    EXPECT_EQ(PictureLimits::sideFor(0), PictureLimits::MAX_SIDE);
    EXPECT_EQ(PictureLimits::sideFor(2048), 2048);
    EXPECT_EQ(PictureLimits::sideFor(16384), PictureLimits::MAX_SIDE);

    // A real packaged picture passes, but not on a display that takes less than its size.
    const std::filesystem::path bg =
        std::filesystem::path(GORVIX_SOURCE_ASSETS) / "images/screens/ChapterSelectBackground.png";
    std::string bytes = bytesOf(bg);
    auto size = PictureLimits::readSize(bytes);
    ASSERT_TRUE(size);
    EXPECT_TRUE(PictureLimits::check(bytes, bg.string()));
    EXPECT_FALSE(PictureLimits::check(bytes, bg.string(), size->height - 1));
    platform::TextureCache cache(GORVIX_SOURCE_ASSETS);
    cache.setMaxSide(size->height - 1);
    EXPECT_EQ(cache.get("images/screens/ChapterSelectBackground.png"), nullptr);
    // The refusal above must not stick to the path: once the limit is raised, the same name has to
    // load.
    cache.setMaxSide(PictureLimits::MAX_SIDE);
    auto texture = cache.get("images/screens/ChapterSelectBackground.png");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->width(), size->width);
    EXPECT_EQ(texture->height(), size->height);
}

TEST(PictureLimits, EveryPackagedPictureIsWithinTheLimitAndReadsItsTrueSize) {
    int pictures = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(
             std::filesystem::path(GORVIX_SOURCE_ASSETS))) {
        auto ext = entry.path().extension();
        if (ext != ".png" && ext != ".jpg")
            continue;
        std::string bytes = bytesOf(entry.path());
        EXPECT_TRUE(PictureLimits::check(bytes, entry.path().string())) << entry.path();
        // The header is read right when it gives the size the decoder finds (JPEG headers
        // are the ones with segments to walk).
        if (ext == ".jpg") {
            auto size = PictureLimits::readSize(bytes);
            auto texture = platform::Texture::load(entry.path());
            ASSERT_TRUE(size && texture) << entry.path();
            EXPECT_EQ(size->width, texture->width()) << entry.path();
            EXPECT_EQ(size->height, texture->height()) << entry.path();
        }
        ++pictures;
    }
    // Guards against an empty pass: with no pictures found, the loop would have checked nothing.
    EXPECT_GT(pictures, 100);
}
