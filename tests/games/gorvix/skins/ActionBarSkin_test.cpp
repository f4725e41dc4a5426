/*
 * Lays the skin out once, then walks it through its states and checks that the title keeps the
 * width it had at the start.
 */
#include "games/gorvix/skins/ActionBarSkin.h"

#include <gtest/gtest.h>

using gorvix::ActionBarSkin;

TEST(ActionBarSkin, PartsInARowAndStatesThatChangeNothing) {
    ActionBarSkin skin;
    EXPECT_FALSE(skin.includeInLayout());
    ASSERT_EQ(skin.part("navigationGroup"), skin.navigationGroup());
    ASSERT_EQ(skin.part("titleGroup"), skin.titleGroup());
    ASSERT_EQ(skin.part("actionGroup"), skin.actionGroup());
    auto* row = skin.row();
    EXPECT_LT(row->getChildIndex(skin.navigationGroup()), row->getChildIndex(skin.titleGroup()));
    EXPECT_LT(row->getChildIndex(skin.titleGroup()), row->getChildIndex(skin.actionGroup()));

    // Sizes are read after validateNow(), which runs the pending layout at once; the width taken
    // here is the yardstick for the loop.
    skin.setSize(800, 56);
    skin.validateNow();
    EXPECT_EQ(skin.currentState(), "titleContentWithActionAndNavigation");
    const double titleWidth = skin.titleGroup()->width();
    for (const char* state : ActionBarSkin::STATES) {
        ASSERT_TRUE(skin.hasState(state)) << state;
        skin.setCurrentState(state);
        skin.validateNow();
        EXPECT_EQ(skin.currentState(), state);
        EXPECT_DOUBLE_EQ(skin.titleGroup()->width(), titleWidth) << state;
        // An equal child count in each state shows that switching neither adds nor removes parts.
        EXPECT_EQ(skin.numChildren(), 2) << state;
    }
    EXPECT_GT(titleWidth, 700) << "the title takes the room between the two sides";
}
