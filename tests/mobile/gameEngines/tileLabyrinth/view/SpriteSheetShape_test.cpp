/*
 * Plays sprite sheet animations on a shape by hand, one renderNextFrame() at a time, and checks
 * the frame index, the end announcement and the bitmap rectangle drawn. The tests share a small
 * four-frame atlas, wrapped by anim() into an animation for setAnim(). What was drawn is read back
 * from the shape's list of graphics commands.
 */
#include "mobile/components/spriteSheet/SpriteSheetData.h"
#include "mobile/gameEngines/tileLabyrinth/view/SpriteSheetShape.h"

#include "platform/display/Shape.h"
#include "platform/display/Texture.h"

#include <gtest/gtest.h>

#include <stdexcept>

using mobile::AnimData;
using mobile::SpriteSheetData;

namespace {

/// Frames "a", "a" (one shared record), "b", "c" of a 64 x 16 picture; "c" is trimmed, its pixels
/// standing at 2..10 across and 2..12 down in its 16 x 16 frame.
const char* XML = R"(<TextureAtlas>
  <SubTexture name="a" x="0" y="0" width="16" height="16"/>
  <SubTexture name="a" x="0" y="0" width="16" height="16"/>
  <SubTexture name="b" x="16" y="0" width="16" height="16"/>
  <SubTexture name="c" x="32" y="0" width="8" height="10" frameX="-2" frameY="-2" frameWidth="16" frameHeight="16"/>
</TextureAtlas>)";

// Leaves out the third argument of SpriteSheetData, which makes the sheet disposable: the shape
// may dispose it when another animation is set. Tests that need a sheet to survive pass false
// themselves.
std::shared_ptr<SpriteSheetData> atlas(const char* xml = XML) {
    return std::make_shared<SpriteSheetData>(platform::Texture::create(64, 16, 0xFFFFFFFF), xml);
}

// The default sheet is made anew for every call, so two animations share one only when a test
// passes it in.
AnimData anim(bool looping, std::shared_ptr<SpriteSheetData> sheet = atlas()) {
    AnimData a;
    a.sheet = std::move(sheet);
    a.looping = looping;
    a.width = 16;
    a.height = 16;
    return a;
}

// Counts the end announcements by overriding onAnimEnd(), without calling the base version.
struct CountingShape : mobile::SpriteSheetShape {
    using SpriteSheetShape::SpriteSheetShape;
    int animEnds = 0;
    void onAnimEnd() override { ++animEnds; }
    /// The one bitmap rectangle drawn, or null.
    const platform::Graphics::DrawBitmapRect* drawn() const {
        for (const auto& c : shape().graphics().commands())
            if (auto* r = std::get_if<platform::Graphics::DrawBitmapRect>(&c))
                return r;
        return nullptr;
    }
};

} // namespace

// Frame 0 is shown by setAnim() itself, so three renders reach the last of the four frames. The
// end comes in the render that arrives there, not in a later one, and further renders hold index 3
// in silence.
TEST(SpriteSheetShape, ANonLoopingAnimationAnnouncesItsEndOnceAndHoldsTheLastFrame) {
    CountingShape s(32, 32);
    s.setAnim(anim(false));
    EXPECT_EQ(s.frameIndex(), 0u);
    std::vector<unsigned> indices;
    std::vector<int> ends;
    for (int i = 0; i < 5; ++i) {
        s.renderNextFrame();
        indices.push_back(s.frameIndex());
        ends.push_back(s.animEnds);
    }
    EXPECT_EQ(indices, (std::vector<unsigned>{1, 2, 3, 3, 3}));
    EXPECT_EQ(ends, (std::vector<int>{0, 0, 1, 1, 1}));
}

// After index 3 the next render goes back to 0, so a loop has no end to announce.
TEST(SpriteSheetShape, ALoopingAnimationWrapsAndNeverAnnounces) {
    CountingShape s(32, 32);
    s.setAnim(anim(true));
    std::vector<unsigned> indices;
    for (int i = 0; i < 6; ++i) {
        s.renderNextFrame();
        indices.push_back(s.frameIndex());
    }
    EXPECT_EQ(indices, (std::vector<unsigned>{1, 2, 3, 0, 1, 2}));
    EXPECT_EQ(s.animEnds, 0);
}

TEST(SpriteSheetShape, FixedFramesSingleFramesAndStopsNeverAdvance) {
    CountingShape fixed(32, 32);
    fixed.setAnim(anim(false), std::string("b"));
    for (int i = 0; i < 5; ++i)
        fixed.renderNextFrame();
    // The index counts within the frames chosen. "b" stands third in the sheet, but as a fixed
    // frame it is the only one and has index 0.
    EXPECT_EQ(fixed.frameIndex(), 0u);
    EXPECT_EQ(fixed.animEnds, 0);
    ASSERT_TRUE(fixed.drawn());
    // "b" starts at 16 in the picture, which shows that the named frame was drawn and not the
    // first.
    EXPECT_EQ(fixed.drawn()->src.x, 16);

    CountingShape single(32, 32);
    single.setAnim(
        anim(false, atlas(R"(<a><SubTexture name="x" x="0" y="0" width="16" height="16"/></a>)")));
    for (int i = 0; i < 3; ++i)
        single.renderNextFrame();
    // With one frame the animation is on its last from the start, and still no end is announced.
    EXPECT_EQ(single.animEnds, 0);

    CountingShape stopped(32, 32);
    stopped.setAnim(anim(false));
    // A stopped animation keeps its frame through a render; play() goes on from there with the
    // next one.
    stopped.stop();
    stopped.renderNextFrame();
    EXPECT_EQ(stopped.frameIndex(), 0u);
    stopped.play();
    stopped.renderNextFrame();
    EXPECT_EQ(stopped.frameIndex(), 1u);
}

// A name that is not in the sheet is no error: setAnim() returns and the shape stays empty.
TEST(SpriteSheetShape, AMissingFixedFrameDrawsNothing) {
    CountingShape s(32, 32);
    s.setAnim(anim(false), std::string("nope"));
    EXPECT_EQ(s.drawn(), nullptr);
}

TEST(SpriteSheetShape, RepaintsOnlyWhenTheRecordChanges) {
    CountingShape s(32, 32);
    s.setAnim(anim(true));
    // A marker survives as long as nothing repaints.
    s.shape().graphics().drawRect(0, 0, 1, 1);
    s.renderNextFrame(); // the second "a": the same record
    // The bitmap and the marker. A repaint clears the list first, so after "b" the marker is gone
    // and one command is left.
    EXPECT_EQ(s.shape().graphics().commands().size(), 2u);
    s.renderNextFrame(); // "b"
    EXPECT_EQ(s.shape().graphics().commands().size(), 1u);
}

TEST(SpriteSheetShape, FramesAreScaledToTheBoxTrimmedAndMirroredInsideIt) {
    CountingShape s(32, 32);
    // Kept (not disposable), as the maze's cached atlases are, so it can be set again.
    AnimData a = anim(false, std::make_shared<SpriteSheetData>(
                                 platform::Texture::create(64, 16, 0xFFFFFFFF), XML, false));
    s.setAnim(a, std::string("c"));
    ASSERT_TRUE(s.drawn());
    // The 16 x 16 frame fills the 32 x 32 box at scale 2. The trimmed picture of 8 x 10 standing
    // at (2, 2) therefore lands at (4, 4) with a size of 16 x 20.
    EXPECT_EQ(s.drawn()->dst, (platform::Rect{4, 4, 16, 20}));
    EXPECT_FALSE(s.drawn()->flipX);

    a.invertX = true;
    s.setAnim(a, std::string("c"));
    ASSERT_TRUE(s.drawn());
    // Pixels 2..10 of the untrimmed frame land at 32 - 2 x 10 .. 32 - 2 x 2.
    EXPECT_EQ(s.drawn()->dst, (platform::Rect{12, 4, 16, 20}));
    EXPECT_TRUE(s.drawn()->flipX);

    s.setWidth(64);
    s.setAnim(a, std::string("c"));
    // Twice the width gives a scale of 4 across and leaves 2 down. Mirrored, the left edge is 64 -
    // 4 x 10 = 24 and the width 4 x 8 = 32.
    EXPECT_EQ(s.drawn()->dst, (platform::Rect{24, 4, 32, 20}));
}

// Two renders bring the index to 2, and setting an equal animation is not skipped as no change: it
// goes back to 0.
TEST(SpriteSheetShape, SettingTheSameAnimationAgainRestartsIt) {
    CountingShape s(32, 32);
    AnimData a = anim(false);
    s.setAnim(a);
    s.renderNextFrame();
    s.renderNextFrame();
    s.setAnim(a);
    EXPECT_EQ(s.frameIndex(), 0u);
}

// The shape's size is set through its box, as with setWidth(), so both scale setters throw. The
// message ends with the name of the property refused.
TEST(SpriteSheetShape, ItsDisplayScaleCannotBeSet) {
    CountingShape s(32, 32);
    try {
        s.setScaleX(2);
        FAIL();
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "SpriteSheetShape is not intended to be used in this way: scaleX");
    }
    EXPECT_THROW(s.setScaleY(2), std::logic_error);
}

// The first switch replaces a disposable sheet and disposes it. The second replaces one created
// with false, which stays usable for other shapes.
TEST(SpriteSheetShape, AnotherAnimationDisposesADisposableAtlasOnly) {
    CountingShape s(32, 32);
    auto own = atlas();
    auto shared = std::make_shared<SpriteSheetData>(platform::Texture::create(64, 16), XML, false);
    s.setAnim(anim(false, own));
    s.setAnim(anim(false, shared));
    EXPECT_TRUE(own->disposed());
    s.setAnim(anim(false, atlas()));
    EXPECT_FALSE(shared->disposed());
}
