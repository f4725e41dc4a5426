/*
 * The tests check how atlas XML becomes a list of frame records, how names look them up, and when
 * the data announces a change. Setting an atlas or a source sends its event only if something new
 * was given, and a failed parse leaves everything as it was. Disposing lets go of the picture but
 * keeps the frames. The last two tests cover the font variant, which adds other names for the same
 * fields and a design size read from the image path.
 */
#include "mobile/components/spriteSheet/BitmapFontData.h"
#include "mobile/components/spriteSheet/SpriteSheetData.h"
#include "platform/display/Texture.h"
#include "platform/display/TextureCache.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

using namespace mobile;
using platform::Rect;

namespace {

// Counts events of one type from its construction on, so what the data's constructor was given
// does not count.
struct Counter {
    int n = 0;
    Counter(platform::EventDispatcher& d, const char* type) {
        d.addEventListener(type, [this](platform::Event&) { ++n; });
    }
};
} // namespace

TEST(SpriteSheetData, MissingAttributesTakeTheirDefaults) {
    SpriteSheetData data(nullptr, R"(<atlas>
        <SubTexture name="plain" x="3" y="4" width="20" height="10"/>
        <SubTexture name="trim" x="30" y="0" width="20" height="10" frameX="-5" frameY="-7"
                    frameWidth="32" frameHeight="24" rotated="true"/>
    </atlas>)");
    ASSERT_EQ(data.totalFrames(), 2u);
    auto plain = data.frameByName("plain");
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->texture, (Rect{3, 4, 20, 10}));
    // Without the frame attributes the untrimmed frame starts at 0, 0 and has the size of the
    // texture rectangle.
    EXPECT_EQ(plain->frame, (Rect{0, 0, 20, 10}));
    auto trim = data.frameByName("trim");
    // The rotated attribute does not change the rectangle: width and height stay as written.
    EXPECT_EQ(trim->texture, (Rect{30, 0, 20, 10}));
    EXPECT_EQ(trim->frame, (Rect{-5, -7, 32, 24}));
    EXPECT_EQ(data.frameByName("absent"), nullptr);
}

// An entry is compared with its direct predecessor only, so equal entries further apart get
// separate records. Code that wants to know whether two frames look the same must therefore use
// equals(); comparing pointers only finds runs of equal entries.
TEST(SpriteSheetData, AnEntryEqualToThePreviousOneIsTheSameRecord) {
    // A, A, B, A: the first two share one record; the fourth equals the first but is new.
    SpriteSheetData data(nullptr, R"(<a>
        <SubTexture name="a0" x="0" y="0" width="8" height="8"/>
        <SubTexture name="a1" x="0" y="0" width="8" height="8"/>
        <SubTexture name="b" x="8" y="0" width="8" height="8"/>
        <SubTexture name="a2" x="0" y="0" width="8" height="8"/>
    </a>)");
    const auto& f = data.frames();
    ASSERT_EQ(f.size(), 4u);
    EXPECT_EQ(f[0], f[1]);
    EXPECT_NE(f[1], f[2]);
    EXPECT_NE(f[0], f[3]);
    EXPECT_TRUE(f[3]->equals(f[0].get()));
    EXPECT_FALSE(f[3]->equals(nullptr));
    // Sharing a record does not lose the name: "a1" leads to the record made for "a0".
    EXPECT_EQ(data.frameByName("a1"), f[0]);
}

TEST(SpriteSheetData, ARepeatedNameFindsTheLaterEntryAndKeepsBoth) {
    SpriteSheetData data(nullptr, R"(<a>
        <SubTexture name="x" x="0" y="0" width="8" height="8"/>
        <SubTexture name="y" x="8" y="0" width="8" height="8"/>
        <SubTexture name="x" x="16" y="0" width="8" height="8"/>
    </a>)");
    ASSERT_EQ(data.totalFrames(), 3u);
    // The name lookup keeps the last entry, while the list keeps all three in document order, so
    // play by index is not affected by repeated names.
    EXPECT_EQ(data.frameByName("x"), data.frames()[2]);
    EXPECT_EQ(data.frames()[0]->texture.x, 0);
}

TEST(SpriteSheetData, OnlyDirectSubTexturesOfTheRootAreFrames) {
    SpriteSheetData data(nullptr, R"(<a>
        <group><SubTexture name="nested" x="0" y="0" width="8" height="8"/></group>
        <Other name="o" x="0" y="0" width="8" height="8"/>
    </a>)");
    // An atlas without usable entries still counts as an atlas; only the frame count tells that
    // there is nothing to show.
    EXPECT_TRUE(data.hasAtlas());
    EXPECT_EQ(data.totalFrames(), 0u);
    EXPECT_TRUE(data.layoutChildren().empty());
    EXPECT_EQ(data.frameByName("nested"), nullptr);
}

TEST(SpriteSheetData, BadXmlThrowsAndKeepsThePreviousFrames) {
    SpriteSheetData data(nullptr,
                         R"(<a><SubTexture name="k" x="0" y="0" width="8" height="8"/></a>)");
    auto doc = data.atlas();
    Counter changes(data, SpriteSheetData::ATLAS_CHANGE);
    EXPECT_THROW(data.setAtlas("<a><SubTexture name="), std::runtime_error);
    // The old document, the frames and the names all survive, and no event is sent: the new text
    // must parse before anything is replaced.
    EXPECT_EQ(data.atlas(), doc);
    EXPECT_EQ(data.totalFrames(), 1u);
    EXPECT_TRUE(data.frameByName("k"));
    EXPECT_EQ(changes.n, 0);
}

TEST(SpriteSheetData, EntitiesAreNeverExpanded) {
    // A document type with an external entity: the reference stays unresolved text and no file
    // is read.
    SpriteSheetData data(nullptr, R"(<?xml version="1.0"?>
        <!DOCTYPE a [<!ENTITY ext SYSTEM "file:///etc/hostname">]>
        <a><SubTexture name="&ext;" x="0" y="0" width="8" height="8"/></a>)");
    ASSERT_EQ(data.totalFrames(), 1u);
    EXPECT_TRUE(data.frameByName("&ext;"));
}

TEST(SpriteSheetData, TextIsParsedAnewButTheSameDocumentIsNot) {
    const char* xml = R"(<a><SubTexture name="k" x="0" y="0" width="8" height="8"/></a>)";
    SpriteSheetData data;
    Counter changes(data, SpriteSheetData::ATLAS_CHANGE);
    data.setAtlas(xml);
    // Holding the record keeps it alive, so its address can't be reused and the comparison below
    // really shows a new record.
    auto first = data.frames()[0];
    data.setAtlas(xml);
    EXPECT_EQ(changes.n, 2);
    EXPECT_NE(data.frames()[0], first);
    // The document is recognised by identity, so setting it again does nothing. The same text set
    // twice is parsed twice and announced twice.
    data.setAtlas(data.atlas());
    EXPECT_EQ(changes.n, 2);
}

TEST(SpriteSheetData, DisposeLetsGoOfThePictureOnceAndKeepsTheFrames) {
    auto picture = platform::Texture::create(16, 16, 0xFFFF0000);
    SpriteSheetData data(picture,
                         R"(<a><SubTexture name="k" x="0" y="0" width="8" height="8"/></a>)");
    Counter sources(data, SpriteSheetData::SOURCE_CHANGE);
    EXPECT_EQ(data.bitmapData(), picture);
    data.dispose();
    // A second call is allowed and changes nothing.
    data.dispose();
    EXPECT_TRUE(data.disposed());
    EXPECT_EQ(data.bitmapData(), nullptr);
    EXPECT_EQ(data.totalFrames(), 1u);
    // The shared picture itself lives on for its other holders.
    EXPECT_FALSE(picture->disposed());
    EXPECT_EQ(picture->getPixel(0, 0), 0xFFFF0000u);
    // Disposing sends no source event, although bitmapData() is null from then on. Code that keeps
    // a picture from this data has to check disposed() itself.
    EXPECT_EQ(sources.n, 0);
}

TEST(SpriteSheetData, ANewSourceAnnouncesAndNoneDropsTheBitmap) {
    SpriteSheetData data;
    Counter sources(data, SpriteSheetData::SOURCE_CHANGE);
    auto a = platform::Texture::create(4, 4), b = platform::Texture::create(4, 4);
    data.setSource(a);
    data.setSource(a);
    data.setSource(b);
    // a, then a again, then b: the repeated source is not announced, which makes two. Going from b
    // to none is a change again and makes three.
    EXPECT_EQ(sources.n, 2);
    EXPECT_EQ(data.bitmapData(), b);
    data.setSource(nullptr);
    EXPECT_EQ(data.bitmapData(), nullptr);
    EXPECT_EQ(sources.n, 3);
    EXPECT_FALSE(data.hasAtlas());
    EXPECT_EQ(data.totalFrames(), 0u);
}

TEST(SpriteSheetData, LoadsAPairAndSharesTheDecodedPicture) {
    platform::TextureCache cache(GORVIX_FIXTURES "/kit");
    auto one = SpriteSheetData::load(cache, "kit_buttons");
    // The last argument says whether the data may be disposed by its user; it is true when left
    // out. Both loads get the same picture from the cache.
    auto two = SpriteSheetData::load(cache, "kit_buttons", false);
    ASSERT_TRUE(one->bitmapData());
    EXPECT_EQ(one->bitmapData(), two->bitmapData());
    EXPECT_TRUE(one->disposableData());
    EXPECT_FALSE(two->disposableData());
    EXPECT_EQ(one->totalFrames(), 3u);
    // The corner at -4, -4 means that the pixels sit 4 in from the left and top of the 120 x 48
    // button.
    EXPECT_EQ(one->frameByName("button_down")->frame, (Rect{-4, -4, 120, 48}));
    EXPECT_THROW(SpriteSheetData::load(cache, "no_such_atlas"), std::runtime_error);
}

// A font starts out as not disposable, the opposite of a loaded sprite sheet, because fonts are
// usually shared between texts.
TEST(BitmapFontData, IsNotDisposableByDefaultAndNamesTheSameFields) {
    auto sheet = platform::Texture::create(4, 4);
    BitmapFontData font(
        sheet,
        R"(<f imagePath="x-p60.png"><SubTexture name="1" x="0" y="0" width="4" height="4"/></f>)");
    EXPECT_FALSE(font.disposableData());
    EXPECT_EQ(font.fontSheet(), font.source());
    EXPECT_EQ(font.fontAtlas(), font.atlas());
    EXPECT_EQ(fontDesignSize(font), 60);
}

TEST(BitmapFontData, DesignSizeIsTheNumberAfterTheFirstMarker) {
    struct Case {
        const char* path;
        double size; // NaN: none
    };
    const double none = std::nan("");
    // The number runs up to the file extension, and a decimal point may be part of it:
    // "a-p13.5.png" gives 13.5. Without an extension, as in "x-p60", there is no size. Only the
    // first marker is tried, so "-pack" hides the "-p60" after it.
    const Case cases[] = {
        {"counter-p60.png", 60}, {"symbols-p135.png", 135},
        {"a-p13.5.png", 13.5},   {"fonts-pack/x-p60.png", none},
        {"plain.png", none},     {"x-p.png", none},
        {"x-p60", none},         {"", none},
    };
    for (const Case& c : cases) {
        double got = designSizeFromImagePath(c.path);
        // NaN is not equal to itself, so the cases without a size need a check of their own.
        if (std::isnan(c.size))
            EXPECT_TRUE(std::isnan(got)) << c.path;
        else
            EXPECT_EQ(got, c.size) << c.path;
    }
    // A font without any atlas gives NaN as well and does not throw.
    EXPECT_TRUE(std::isnan(fontDesignSize(BitmapFontData())));
}
