/*
 * The tests play sprite strips on a test bed with a hand-driven clock and check which frame is
 * drawn, which events fire and when playing stops. A test gives the sheet its atlas data, starts
 * it with play() or auto play, and steps display frames; the drawn frame is read back from the
 * recorded graphics commands. The frame index names the frame to be drawn next, so it runs one
 * ahead of the picture on screen. The later tests cover missing frames, an atlas that shrinks
 * during play, and the release of the ticker listener and the data.
 */
#include "mobile/components/spriteSheet/AnimatedSpriteSheet.h"
#include "platform/display/Graphics.h"
#include "support/KitTestBed.h"

#include <gtest/gtest.h>

using namespace mobile;
using platform::Graphics;

namespace {
/// The x of the picture rectangle on screen: frame i of a strip of 10-wide frames is at 10 i.
double shownX(const AnimatedSpriteSheet& a) {
    // Only the first picture rectangle counts. The result is -1 when none is drawn, which can't be
    // mistaken for frame 0 at x 0.
    for (const auto& c : a.graphics().commands())
        if (auto* d = std::get_if<Graphics::DrawBitmapRect>(&c))
            return d->src.x;
    return -1;
}

// Counts start and end events from its construction on, so it is made before play(). The listeners
// hold its address, so it must stay in place while the sheet can still send events.
struct Events {
    int starts = 0, ends = 0;
    explicit Events(AnimatedSpriteSheet& a) {
        a.addEventListener(AnimatedSpriteSheet::ANIM_START, [this](platform::Event&) { ++starts; });
        a.addEventListener(AnimatedSpriteSheet::ANIM_END, [this](platform::Event&) { ++ends; });
    }
};
} // namespace

TEST(AnimatedSpriteSheet, PlaysOneFramePerDisplayFrameAndOnePassWithARepeatCount) {
    kittest::TestBed bed;
    auto* a = bed.add(std::make_unique<AnimatedSpriteSheet>());
    Events ev(*a);
    a->setData(kittest::strip(4, 10, 10));
    // A count of 5 still gives a single pass through the four frames.
    a->setRepeatCount(5);
    bed.validate();
    EXPECT_EQ(shownX(*a), 0); // idle: frame 0 shown
    a->play();
    EXPECT_EQ(ev.starts, 1);
    bed.validate();
    std::vector<double> seen;
    for (int i = 0; i < 6; ++i) {
        bed.frame();
        seen.push_back(shownX(*a));
    }
    // The last frame stays on screen after the pass, at x 30, while the index has already gone
    // back to 0 for the next play.
    EXPECT_EQ(seen, (std::vector<double>{0, 10, 20, 30, 30, 30}));
    EXPECT_EQ(ev.ends, 1);
    EXPECT_FALSE(a->playing());
    EXPECT_EQ(a->frameIndex(), 0u);
    EXPECT_EQ(a->measuredWidth(), 10);
}

TEST(AnimatedSpriteSheet, RepeatCountZeroLoopsWithoutEnd) {
    kittest::TestBed bed;
    auto* a = bed.add(std::make_unique<AnimatedSpriteSheet>());
    Events ev(*a);
    a->setData(kittest::strip(3, 10, 10));
    // Nobody calls play() here: with auto play set, the sheet is running once the layout pass is
    // done.
    a->setAutoPlay(true);
    bed.validate();
    EXPECT_TRUE(a->playing());
    std::vector<double> seen;
    for (int i = 0; i < 7; ++i) {
        bed.frame();
        seen.push_back(shownX(*a));
    }
    // After frame 2 the index wraps to 0, so the seventh display frame shows frame 0 for the third
    // time. The wraps send no further start event.
    EXPECT_EQ(seen, (std::vector<double>{0, 10, 20, 0, 10, 20, 0}));
    EXPECT_EQ(ev.starts, 1);
    EXPECT_EQ(ev.ends, 0);
}

TEST(AnimatedSpriteSheet, StartDelay) {
    // What happens 60 ms into a 100 ms delay: nothing, a second play, or a stop.
    enum class Then { Nothing, PlayAgain, Stop };
    struct Case {
        const char* what;
        Then then;
        int starts;
    };
    const Case cases[] = {
        {"starts when the delay ends", Then::Nothing, 1},
        {"a second play within the delay is ignored", Then::PlayAgain, 1},
        {"stop within the delay cancels the start", Then::Stop, 0},
    };
    for (const Case& c : cases) {
        kittest::TestBed bed;
        auto* a = bed.add(std::make_unique<AnimatedSpriteSheet>());
        Events ev(*a);
        a->setData(kittest::strip(3, 10, 10));
        a->setStartDelay(100);
        a->play();
        bed.wait(60);
        if (c.then == Then::PlayAgain)
            a->play();
        if (c.then == Then::Stop)
            a->stop();
        // A second play leaves the delay pending; stop clears it at once, before the clock moves
        // on.
        EXPECT_EQ(a->startPending(), c.then != Then::Stop) << c.what;
        // 60 + 39 = 99 ms, one short of the delay. The next millisecond must start it, so a second
        // play that restarted the delay, and so began only at 160 ms, would fail here.
        bed.wait(39);
        EXPECT_EQ(ev.starts, 0) << c.what;
        bed.wait(1);
        EXPECT_EQ(ev.starts, c.starts) << c.what;
        EXPECT_EQ(a->playing(), c.starts == 1) << c.what;
        // Long enough for a leftover timer to fire: neither a second start nor a cancelled one may
        // turn up late.
        bed.wait(500);
        bed.frames(3);
        EXPECT_EQ(ev.starts, c.starts) << c.what;
    }
}

TEST(AnimatedSpriteSheet, AHeldFrameIsNotDrawnAgain) {
    kittest::TestBed bed;
    // The sheet can tell a held frame by its record alone, because the atlas data gives an entry
    // equal to the one before it the same record.
    auto* a = bed.add(std::make_unique<AnimatedSpriteSheet>());
    // Entries 1 and 2 are the same record.
    a->setData(std::make_shared<SpriteSheetData>(platform::Texture::create(30, 10),
                                                 kittest::atlasXml({{"a", 0, 0, 10, 10},
                                                                    {"b", 10, 0, 10, 10},
                                                                    {"b2", 10, 0, 10, 10},
                                                                    {"c", 20, 0, 10, 10}})));
    a->play();
    bed.validate();
    bed.frames(2);                      // frames 0 and 1 drawn
    a->graphics().drawRect(0, 0, 1, 1); // a redraw would wipe this mark
    bed.frame();                        // entry 2: the same record
    // Two commands: the rectangle of entry 1 and the mark, both untouched. At entry 3 the drawing
    // is cleared first, which leaves one.
    EXPECT_EQ(a->graphics().commands().size(), 2u);
    bed.frame(); // entry 3: a new record
    EXPECT_EQ(a->graphics().commands().size(), 1u);
    EXPECT_EQ(shownX(*a), 20);
}

TEST(AnimatedSpriteSheet, NoFramesDrawNothingAndStandStill) {
    struct Case {
        const char* what;
        std::shared_ptr<SpriteSheetData> data;
    };
    const Case cases[] = {
        {"no atlas", nullptr},
        {"empty atlas",
         std::make_shared<SpriteSheetData>(platform::Texture::create(4, 4), "<TextureAtlas/>")},
        {"no picture",
         std::make_shared<SpriteSheetData>(nullptr, kittest::atlasXml({{"a", 0, 0, 4, 4}}))},
    };
    for (const Case& c : cases) {
        kittest::TestBed bed;
        auto* a = bed.add(std::make_unique<AnimatedSpriteSheet>());
        a->setData(c.data);
        a->play();
        bed.frames(4);
        EXPECT_TRUE(a->graphics().empty()) << c.what;
        // The sheet without a picture still has one frame in its atlas, so standing still at index
        // 0 is only asked of the other two cases.
        if (!c.data || c.data->totalFrames() == 0) {
            EXPECT_EQ(a->frameIndex(), 0u) << c.what;
        }
    }
}

TEST(AnimatedSpriteSheet, AShorterAtlasBetweenPassesNeverReadsPastTheEnd) {
    kittest::TestBed bed;
    auto* a = bed.add(std::make_unique<AnimatedSpriteSheet>());
    auto data = kittest::strip(6, 10, 10);
    a->setData(data);
    a->play();
    bed.validate();
    bed.frames(5);
    // Frames 0 to 4 have been drawn and 5 is next, an index the two-frame atlas below does not
    // have.
    EXPECT_EQ(a->frameIndex(), 5u);
    // The same atlas object is given two frames before the next layout pass sees it.
    data->setAtlas(kittest::atlasXml({{"a", 0, 0, 10, 10}, {"b", 10, 0, 10, 10}}));
    platform::stepFrame(bed.scheduler, bed.clock); // the frame runs before any layout pass
    // The index 5 is out of range by now, so play goes on from frame 0 and the index moves to 1.
    EXPECT_EQ(shownX(*a), 0);
    EXPECT_EQ(a->frameIndex(), 1u);
    bed.frame();
    EXPECT_EQ(shownX(*a), 10);
    EXPECT_EQ(a->frameIndex(), 0u);
}

TEST(AnimatedSpriteSheet, ListensToDisplayFramesOnlyWhilePlaying) {
    kittest::TestBed bed;
    auto* a = bed.add(std::make_unique<AnimatedSpriteSheet>());
    a->setData(kittest::strip(3, 10, 10));
    bed.validate();
    EXPECT_FALSE(bed.scheduler.ticker().hasEventListener(platform::Event::ENTER_FRAME));
    a->play();
    bed.validate();
    EXPECT_TRUE(bed.scheduler.ticker().hasEventListener(platform::Event::ENTER_FRAME));
    // The listener is gone right after reset(), with no layout pass in between.
    a->reset();
    EXPECT_FALSE(bed.scheduler.ticker().hasEventListener(platform::Event::ENTER_FRAME));
    EXPECT_EQ(a->frameIndex(), 0u);
}

TEST(AnimatedSpriteSheet, DisposingOnRemovalStopsTheAnimation) {
    kittest::TestBed bed;
    auto data = kittest::strip(3, 10, 10);
    auto* a = bed.add(std::make_unique<AnimatedSpriteSheet>());
    a->setData(data);
    a->play();
    bed.frames(2);
    ASSERT_FALSE(a->graphics().commands().empty());
    // The returned pointer owns the sheet from here on; keeping it lets the test go on reading
    // through a.
    auto taken = bed.stage.removeChild(a);
    EXPECT_FALSE(a->playing());
    // Removal disposes the data as well, although the test still holds a pointer to it. An atlas
    // shared by several sheets would be gone for the others too, unless it is marked as not
    // disposable.
    EXPECT_TRUE(data->disposed());
    EXPECT_FALSE(bed.scheduler.ticker().hasEventListener(platform::Event::ENTER_FRAME));
    // Shown again, the frame it last drew is gone with its picture.
    bed.stage.addChild(std::move(taken));
    bed.frames(2);
    EXPECT_TRUE(a->graphics().commands().empty());
}
