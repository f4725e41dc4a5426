/*
 * Drives sprite sheets through a test stage or the real main loop and checks what they draw,
 * measure, announce and dispose. A frame or scale set on a sheet takes effect in the next
 * validation pass, so the drawing cases set data and a frame, validate, and only then read the
 * commands left in the sheet's graphics. The later cases follow who disposes an atlas when it is
 * replaced or when its sheet leaves the stage.
 */
#include "mobile/components/spriteSheet/SpriteSheet.h"
#include "platform/app/Runtime.h"
#include "platform/core/Log.h"
#include "platform/display/Graphics.h"
#include "support/KitTestBed.h"

#include <gtest/gtest.h>

using namespace mobile;
using platform::Graphics;
using platform::Rect;

namespace {
// Picks out the bitmap commands and skips other kinds, so a size of 1 means one picture even if
// shapes were drawn too.
std::vector<Graphics::DrawBitmapRect> drawn(const platform::Sprite& s) {
    std::vector<Graphics::DrawBitmapRect> out;
    for (const auto& c : s.graphics().commands())
        if (auto* d = std::get_if<Graphics::DrawBitmapRect>(&c))
            out.push_back(*d);
    return out;
}
} // namespace

TEST(SpriteSheet, DrawScaleSizesTheDrawingNotTheComponent) {
    kittest::TestBed bed;
    auto data = std::make_shared<SpriteSheetData>(
        platform::Texture::create(200, 60),
        kittest::atlasXml({{"wide", 100, 0, 100, 60}, {"small", 0, 0, 20, 10}}));
    auto* sheet = bed.add(std::make_unique<SpriteSheet>());
    sheet->setData(data);
    sheet->setFrame("wide");
    sheet->setScaleX(0.5);
    sheet->setScaleY(0.5);
    bed.validate();
    // The frame is 100 by 60, so a scale of 0.5 measures 50 by 30. The display object's own scale
    // must stay 1, or the picture would be shrunk twice.
    EXPECT_EQ(sheet->measuredWidth(), 50);
    EXPECT_EQ(sheet->measuredHeight(), 30);
    EXPECT_EQ(sheet->platform::DisplayObject::scaleX(), 1);
    auto d = drawn(*sheet);
    ASSERT_EQ(d.size(), 1u);
    // The source stays in unscaled atlas pixels; only the destination shrinks.
    EXPECT_EQ(d[0].src, (Rect{100, 0, 100, 60}));
    EXPECT_EQ(d[0].dst, (Rect{0, 0, 50, 30}));
    EXPECT_TRUE(d[0].smooth);
    EXPECT_EQ(sheet->maxSymbolWidth(), 100u);
    EXPECT_EQ(sheet->maxSymbolHeight(), 60u);
}

TEST(SpriteSheet, TheSameFrameAgainChangesNothing) {
    kittest::TestBed bed;
    auto* sheet = bed.add(std::make_unique<SpriteSheet>());
    sheet->setData(kittest::strip(2, 10, 10));
    int changes = 0;
    sheet->addEventListener(SpriteSheet::FRAME_CHANGE, [&](platform::Event&) { ++changes; });
    sheet->setFrame("f1");
    bed.validate();
    sheet->graphics().drawRect(0, 0, 1, 1); // a mark that a redraw would wipe
    sheet->setFrame("f1");
    bed.validate();
    EXPECT_EQ(changes, 1);
    // The bitmap and the marker rectangle make 2.
    EXPECT_EQ(sheet->graphics().commands().size(), 2u);
    EXPECT_FALSE(sheet->invalid());
}

TEST(SpriteSheet, AMissingFrameThrowsOnceWithItsName) {
    kittest::TestBed bed;
    auto* sheet = bed.add(std::make_unique<SpriteSheet>());
    sheet->setData(kittest::strip(1, 10, 10));
    sheet->setFrame("f0");
    bed.validate();
    sheet->setFrame("x");
    try {
        bed.validate();
        FAIL() << "no error for a missing frame";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "SpriteSheet frame \"x\" wasn't found.");
    }
    // Raised once per change: the next passes go on, the old drawing stays.
    EXPECT_NO_THROW(bed.frames(2));
    EXPECT_EQ(drawn(*sheet).size(), 1u);
    // Returning to a known frame is enough to recover; the data need not be set again.
    sheet->setFrame("f0");
    EXPECT_NO_THROW(bed.validate());
}

TEST(SpriteSheet, TheMainLoopLogsAMissingFrameAndGoesOn) {
    platform::ManualClock clock;
    platform::RuntimeOptions options;
    options.headless = true;
    options.clock = &clock;
    platform::Runtime runtime(options);
    platform::UIContext ui(runtime.stage(), runtime.scheduler());
    // Validation runs inside each frame, so the missing frame's error comes up within the loop
    // itself.
    runtime.setBeforeRender([&] { ui.validate(); });
    std::vector<std::string> errors;
    platform::Log::setSink([&](platform::Log::Level level, const std::string& message) {
        if (level == platform::Log::Level::Error)
            errors.push_back(message);
    });
    auto* sheet = runtime.stage().addChild(std::make_unique<SpriteSheet>());
    sheet->setData(kittest::strip(1, 10, 10));
    sheet->setFrame("nope");
    runtime.stepFrames(3);
    // The sink refers to the local vector, so it is removed before the test can return, which the
    // ASSERT below may do early.
    platform::Log::setSink({});
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("SpriteSheet frame \"nope\" wasn't found."), std::string::npos);
    EXPECT_EQ(runtime.framesDrawn(), 3u);
}

TEST(SpriteSheet, ReplacingDataDisposesOnlyADisposableAtlas) {
    kittest::TestBed bed;
    auto* sheet = bed.add(std::make_unique<SpriteSheet>());
    // The last argument decides whether the atlas may be disposed.
    auto shared = kittest::strip(1, 10, 10, false), own = kittest::strip(1, 10, 10, true);
    int dataChanges = 0;
    sheet->addEventListener(BaseSpriteSheet::DATA_CHANGE, [&](platform::Event&) { ++dataChanges; });
    sheet->setData(shared);
    sheet->setData(own);
    EXPECT_FALSE(shared->disposed());
    sheet->setData(kittest::strip(1, 10, 10));
    EXPECT_TRUE(own->disposed());
    // The first assignment counts as a change too, though it replaces nothing.
    EXPECT_EQ(dataChanges, 3);

    // A sheet that draws somebody else's atlas lets go of it without disposing it.
    auto* borrower = bed.add(std::make_unique<SpriteSheet>());
    borrower->setDisposeReplacedData(false);
    auto lent = kittest::strip(1, 10, 10, true);
    borrower->setData(lent);
    // The lent atlas is disposable, so only the flag set above keeps it alive.
    borrower->setData(nullptr);
    EXPECT_FALSE(lent->disposed());
}

TEST(SpriteSheet, LeavingTheStageDisposesWhenAsked) {
    kittest::TestBed bed;
    auto data = kittest::strip(1, 10, 10);
    auto* sheet = bed.add(std::make_unique<SpriteSheet>());
    sheet->setData(data);
    sheet->setFrame("f0");
    bed.validate();
    ASSERT_EQ(drawn(*sheet).size(), 1u);
    // The returned pointer keeps the sheet alive, so it can be added again below.
    auto taken = bed.stage.removeChild(sheet);
    EXPECT_TRUE(data->disposed());
    EXPECT_EQ(data->bitmapData(), nullptr);

    // Shown again, it has no picture to draw: nothing of the old drawing is left, and the
    // frame change draws nothing new.
    bed.stage.addChild(std::move(taken));
    bed.validate();
    EXPECT_TRUE(drawn(*sheet).empty());
    // A new scale forces another drawing pass, now over a disposed bitmap.
    sheet->setScaleX(2);
    bed.validate();
    EXPECT_TRUE(drawn(*sheet).empty());

    auto kept = kittest::strip(1, 10, 10);
    auto* keeper = bed.add(std::make_unique<SpriteSheet>());
    keeper->setDisposeOnRemove(false);
    keeper->setData(kept);
    // The result is dropped here, which destroys the keeper; its pointer must not be used
    // afterwards.
    bed.stage.removeChild(keeper);
    EXPECT_FALSE(kept->disposed());
}
