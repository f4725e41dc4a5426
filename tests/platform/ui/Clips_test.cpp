/*
 * Tests animated clips that are built from data files and advanced by a hand-driven clock. Most
 * cases use a small fixture clip: a library creates it, the test jumps or steps through its
 * frames, and the children's placement, labels, scripts and playing state are checked. Others feed
 * the parser broken data or load the shipped clips. Creating a clip that is missing or broken
 * gives null, while jumping to an unknown label throws.
 */
#include "platform/core/Scheduler.h"
#include "platform/display/TextureCache.h"
#include "platform/ui/ClipData.h"
#include "platform/ui/ClipLibrary.h"
#include "platform/ui/MovieClip.h"

#include <gtest/gtest.h>

#include <functional>

using namespace platform;

namespace {

// Each test gets a fresh fixture, so the clip starts at frame 1. Members are built top to bottom
// and destroyed in reverse, so the clip goes before the library, textures and scheduler it came
// from.
struct ClipFixture : ::testing::Test {
    ManualClock clock;
    Scheduler scheduler{clock};
    TextureCache textures{std::string(GORVIX_FIXTURES) + "/ui"};
    ClipLibrary library{scheduler, textures};
    std::unique_ptr<MovieClip> clip = library.create("Test");

    void frames(int n) { stepFrames(scheduler, clock, n); }
    ClipFrame* frameNamed(DisplayObjectContainer& c, const char* name) {
        // Gives null when the child is missing or is of another kind, so tests check the pointer
        // before using it.
        return dynamic_cast<ClipFrame*>(c.getChildByName(name));
    }
};

TEST_F(ClipFixture, LoadsNamedChildrenPlacedByStepKeys) {
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->totalFrames(), 6);
    ASSERT_EQ(clip->numChildren(), 3);
    ClipFrame* dot = frameNamed(*clip, "dot");
    ASSERT_TRUE(dot);
    EXPECT_EQ(dot->frameName(), "a");
    EXPECT_EQ(dot->x(), 10);
    // Atlas pixels at 0.5: the 32-pixel frame is 16 units, centred on its position.
    EXPECT_EQ(dot->localBounds(), (Rect{-8, -8, 16, 16}));
    // The child is already counted among the three above. It is hidden until its first key, not
    // added later.
    EXPECT_FALSE(clip->getChildByName("late")->visible()) << "absent before its first key";

    clip->gotoAndStop(3);
    EXPECT_EQ(dot->frameName(), "b");
    EXPECT_EQ(dot->x(), 20);
    EXPECT_EQ(dot->y(), 10) << "a key keeps the values it does not name";
    // The trimmed 16-pixel picture sits where it was cut from its 32-pixel box.
    EXPECT_EQ(dot->localBounds(), (Rect{-4, -4, 8, 8}));
    clip->gotoAndStop(5);
    EXPECT_EQ(dot->alpha(), 0.5);
    EXPECT_TRUE(clip->getChildByName("late")->visible());
}

TEST_F(ClipFixture, PlaysOneFramePerDisplayFrameAndStopsOnTheLast) {
    int lastFrameCalls = 0;
    clip->setLastFrameCallback([&] { ++lastFrameCalls; });
    EXPECT_TRUE(clip->isPlaying());
    frames(2);
    EXPECT_EQ(clip->currentFrame(), 3);
    frames(10);
    // Ten more steps from frame 3 would pass the end, but the clip stays on 6 and the callback has
    // run once.
    EXPECT_EQ(clip->currentFrame(), 6);
    EXPECT_FALSE(clip->isPlaying());
    EXPECT_EQ(lastFrameCalls, 1);
    // The nested clip loops on its own timeline.
    MovieClip* inner = clip->clipNamed("inner");
    ASSERT_TRUE(inner);
    // The nested clip has had 2 + 10 = 12 steps. On a loop of 4 frames, 12 % 4 = 0 brings it back
    // to frame 1, and it keeps playing although its parent has stopped.
    EXPECT_EQ(inner->currentFrame(), (12 % 4) + 1);
    EXPECT_TRUE(inner->isPlaying());
    clip->gotoAndPlay("start");
    frames(1);
    EXPECT_EQ(clip->currentFrame(), 2);
}

TEST_F(ClipFixture, LabelsAndFrameScriptsOnJumps) {
    // With playback stopped, only the jumps below can run a script.
    clip->stop();
    std::vector<int> ran;
    clip->addFrameScript(3, [&] { ran.push_back(3); });
    clip->addFrameScript(5, [&] { ran.push_back(5); });
    clip->gotoAndStop("middle");
    EXPECT_EQ(clip->currentFrame(), 3);
    EXPECT_EQ(clip->currentLabel(), "middle");
    clip->gotoAndStop("middle");
    EXPECT_EQ(ran, (std::vector<int>{3, 3})) << "a jump to the frame shown runs its script again";
    clip->gotoAndStop(4);
    EXPECT_EQ(clip->currentLabel(), "middle") << "the nearest label before";
    // Label 3 still applies on frame 4 as the current label, but frame 4 carries none of its own.
    EXPECT_EQ(clip->currentFrameLabel(), "");
    // A frame holds one script, so this takes the place of the first one for frame 3 and does not
    // run beside it.
    clip->addFrameScript(3, [&] { ran.push_back(-3); });
    clip->gotoAndPlay(2);
    // Steps through frames 3, 4 and 5, which adds -3 and then 5 to the list.
    frames(3);
    EXPECT_EQ(ran, (std::vector<int>{3, 3, -3, 5})) << "replaced script, then playing runs 5";
    clip->removeFrameScript(5);
    clip->gotoAndStop(5);
    EXPECT_EQ(ran.size(), 4u);
    EXPECT_THROW(clip->gotoAndStop("nowhere"), std::invalid_argument);
    // A script may jump: a stop at a label from a script holds there.
    clip->addFrameScript(4, [&] { clip->gotoAndStop("end"); });
    // The first step reaches frame 4, whose script jumps to "end" at frame 6. The second step must
    // leave the clip there.
    clip->gotoAndPlay(3);
    frames(2);
    EXPECT_EQ(clip->currentFrame(), 6);
    EXPECT_FALSE(clip->isPlaying());
    EXPECT_EQ(clip->currentLabels().size(), 3u);
}

TEST_F(ClipFixture, WrapperMeasuresTheClip) {
    auto c = library.create("Test");
    c->setScale(2);
    ClipWrapper wrapper(std::move(c));
    // Measures at once, since the wrapper is not on a stage whose frames would do it.
    wrapper.validateNow();
    EXPECT_EQ(wrapper.width(), 200);
    EXPECT_EQ(wrapper.height(), 100);
    EXPECT_EQ(wrapper.clip()->numChildren(), 3);
}

TEST_F(ClipFixture, MissingOrBrokenClipsGiveNothing) {
    EXPECT_EQ(library.create("Nowhere"), nullptr);
    EXPECT_EQ(library.create("Broken"), nullptr);
    EXPECT_EQ(library.data("Test"), library.data("Test")) << "read once";
}

TEST(ClipData, FrameNumbersOutOfRangeOrNestingTooDeepAreRefused) {
    auto noAtlas = [](const std::string&, double) { return nullptr; };
    // An unfinished JSON object: each use adds a frame count and the closing brace, so key + "3}"
    // is a valid clip of 3 frames.
    const std::string key = R"({"children":[{"name":"a","keys":[{"frame":1,"x":5}]}],"frames":)";
    EXPECT_EQ(ClipData::parse(key + "3}", noAtlas)->root->frames, 3);
    // 2147483558 would still fit a 32-bit int, whose maximum is 2147483647, so a range check
    // against the type alone would let it through. The others are numbers far outside int, a count
    // given as text, and 5,000 nested arrays.
    for (const std::string& bad :
         {key + "2147483558}", key + "1e300}", key + "-1e300}", key + "\"3\"}",
          std::string(R"({"frames":2,"labels":{"end":1e300}})"),
          std::string(R"({"children":[{"keys":[{"frame":-9e18}]}]})"),
          R"({"children":)" + std::string(5000, '[') + std::string(5000, ']') + "}"})
        EXPECT_THROW(ClipData::parse(bad, noAtlas), std::exception) << bad.substr(0, 80);
}

} // namespace

namespace {

TEST(ShippedClips, EveryClipLoadsAndTheChapterSignsAreWhereTheScreenLooks) {
    ManualClock clock;
    Scheduler scheduler(clock);
    TextureCache textures(GORVIX_SOURCE_ASSETS);
    ClipLibrary library(scheduler, textures);
    for (const char* name : {"ChapterSelectBack", "GuidedBee", "GuidedBee2", "PauseScreenBack",
                             "TheBee", "Trailer", "TrelLogo"}) {
        auto clip = library.create(name);
        ASSERT_TRUE(clip) << name;
        EXPECT_GT(clip->declaredWidth, 0) << name;
        EXPECT_GT(clip->numChildren(), 0) << name;
        // Every atlas frame a key names exists in its atlas.
        std::function<void(const DisplayObjectContainer&)> check =
            [&](const DisplayObjectContainer& c) {
                // Walks the whole tree below the clip, calling itself for nested containers.
                // Hidden frames are skipped, since a child that has not reached its first key may
                // have no picture yet.
                for (int i = 0; i < c.numChildren(); ++i) {
                    if (auto* f = dynamic_cast<const ClipFrame*>(c.getChildAt(i));
                        f && f->visible()) {
                        EXPECT_FALSE(f->localBounds().isEmpty()) << name << " " << f->name();
                    }
                    if (auto* inner = dynamic_cast<const DisplayObjectContainer*>(c.getChildAt(i)))
                        check(*inner);
                }
            };
        check(*clip);
    }
    // The signs lie two levels down: the first child of this clip holds "chapters_mc", whose five
    // children are the signs.
    auto chapters = library.create("ChapterSelectBack");
    auto* holder = dynamic_cast<DisplayObjectContainer*>(chapters->getChildAt(0));
    ASSERT_TRUE(holder);
    MovieClip* signs = dynamic_cast<MovieClip*>(holder)->clipNamed("chapters_mc");
    ASSERT_TRUE(signs);
    ASSERT_EQ(signs->numChildren(), 5);
    for (int i = 0; i < 5; ++i) {
        auto* sign = dynamic_cast<MovieClip*>(signs->getChildAt(i));
        ASSERT_TRUE(sign);
        // Order matters as well as name: the child at index 0 must be "c_1" and the one at index 4
        // "c_5".
        EXPECT_EQ(sign->name(), "c_" + std::to_string(i + 1));
        // A sign without this label makes the jump throw, which fails the test.
        sign->gotoAndStop("locked_down");
        EXPECT_EQ(sign->currentLabel(), "locked_down");
    }
}

} // namespace
