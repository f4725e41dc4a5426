// The lava skins run their bubbles while their view is shown and let them go when it leaves.
#include "games/gorvix/components/LavaBubble.h"
#include "games/gorvix/components/LavaBubblesGroup.h"
#include "games/gorvix/views/skins/GenericLavaSkin.h"
#include "games/gorvix/views/skins/LevelCompleteSkin.h"
#include "support/MenuAppBed.h"

namespace {

template <class S> class LavaView : public platform::View {
public:
    LavaView() {
        setSkinClass({"LavaSkin", [] { return std::make_unique<S>(); }});
    }
};

template <class S> class LavaSkinTest : public menutest::MenuApp {};
using Skins = ::testing::Types<gorvix::GenericLavaSkin, gorvix::LevelCompleteSkin>;
TYPED_TEST_SUITE(LavaSkinTest, Skins);

} // namespace

TYPED_TEST(LavaSkinTest, BubblesRunWhileTheViewIsShown) {
    this->start(platform::viewClass<menutest::RecordingView>("Below"), 1600, 960);
    this->navigator()->pushView(platform::viewClass<LavaView<TypeParam>>("Lava"));
    this->frames(3);
    auto* skin = dynamic_cast<TypeParam*>(this->active()->skin());
    ASSERT_NE(skin, nullptr);
    gorvix::LavaBubblesGroup* bubbles = skin->lavaBubles();
    EXPECT_EQ(bubbles->bubbleCount(), int(gorvix::LavaSkin::NUM_BUBBLES));
    // The lower part of the screen, in screen units (ratios 2).
    EXPECT_EQ(bubbles->rect(), (platform::Rect{40, 540, 1520, 420}));
    EXPECT_EQ(skin->part("contentGroup"), skin->contentGroup());
    // Drawn over the background and beneath the content.
    auto* layers = skin->layers();
    EXPECT_LT(layers->getChildIndex(bubbles), layers->getChildIndex(skin->contentGroup()));
    EXPECT_GT(layers->getChildIndex(bubbles), 0);
    // Its bubbles play at 0.2 to 0.8 of their size.
    for (int i = 0; i < bubbles->bubbleCount(); ++i) {
        EXPECT_GE(bubbles->bubble(i)->scaleX(), 0.2 - 1e-9);
        EXPECT_LT(bubbles->bubble(i)->scaleX(), 0.8);
    }
    // Read once the app has taken the view off, before the view is destroyed.
    int left = -1;
    platform::ScopedListener after(
        *this->navigator(), platform::ViewNavigator::VIEW_REMOVED,
        [&](platform::Event&) { left = bubbles->bubbleCount(); }, -10);
    this->navigator()->popView();
    this->frames(3);
    EXPECT_EQ(left, 0) << "released when the view left";
}
