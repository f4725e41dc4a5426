// The settings screen stands on the lava: its content sits over the bubbles, which run while the
// screen is shown and are let go when it leaves. (Controls, credits and how-to-play cover the
// whole screen with pictures of their own, so bubbles there would run unseen.)
#include "games/gorvix/components/LavaBubblesGroup.h"
#include "games/gorvix/views/SettingsView.h"
#include "games/gorvix/views/skins/GenericLavaSkin.h"
#include "support/MenuAppBed.h"

namespace {

class LavaViewsTest : public menutest::MenuApp {};

} // namespace

TEST_F(LavaViewsTest, EachScreenWearsTheLavaAndRunsItsBubblesWhileShown) {
    const std::vector<platform::ViewClass> screens = {
        platform::viewClass<gorvix::SettingsView>("SettingsView"),
    };
    start(platform::viewClass<menutest::RecordingView>("Below"));
    for (const auto& screen : screens) {
        SCOPED_TRACE(screen.name);
        navigator()->pushView(screen);
        frames(3);
        auto* skin = dynamic_cast<gorvix::GenericLavaSkin*>(active()->skin());
        ASSERT_NE(skin, nullptr);
        gorvix::LavaBubblesGroup* bubbles = skin->lavaBubles();
        EXPECT_EQ(bubbles->bubbleCount(), int(gorvix::LavaSkin::NUM_BUBBLES));
        // Placed only once the app has started the skin.
        EXPECT_EQ(bubbles->rect(), (platform::Rect{20, 270, 760, 210}));
        // The screen's own elements are drawn over the bubbles.
        EXPECT_GT(active()->numElements(), 0);
        EXPECT_EQ(active()->contentGroup()->parent(), skin->contentGroup());

        int left = -1;
        platform::ScopedListener after(
            *navigator(), platform::ViewNavigator::VIEW_REMOVED,
            [&](platform::Event&) { left = bubbles->bubbleCount(); }, -10);
        navigator()->popView();
        frames(3);
        EXPECT_EQ(left, 0) << "released when the screen left";
        EXPECT_NE(dynamic_cast<menutest::RecordingView*>(active()), nullptr);
    }
}
