// The real game screen plays level 1 from the level list to the level-complete screen: its
// tutorial first, then the level steered by key presses as a player would, following the
// level's reference solution.

#include "games/gorvix/data/ILevel.h"
#include "games/gorvix/model/MyWorld.h"
#include "games/gorvix/model/Player.h"
#include "games/gorvix/utils/Helper.h"
#include "games/gorvix/views/GameScreenHud.h"
#include "games/gorvix/views/HowToPlayView.h"
#include "games/gorvix/views/LevelCompleteView.h"
#include "games/gorvix/views/PlayWorld.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/ui/Button.h"
#include "support/GameScreenBed.h"
#include "support/SolutionKeys.h"
#include "support/StorageTestDir.h"

#include <gtest/gtest.h>


using namespace gorvix;
using testsupport::GameScreenBed;

namespace {

/// Plays a level's reference solution with key presses, then lets the play end.
void playSolution(GameScreenBed& bed, MyWorld& world, const std::string& level) {
    // Filled in by the key player when the solution cannot be followed, and printed with the
    // failure.
    std::string error;
    ASSERT_TRUE(testsupport::playSolutionByKeys(level, bed.stage(), [&] { bed.frame(); }, world,
                                                error))
        << error;
    // The keys may run out before the play does, so up to 600 more frames are stepped. The result
    // is not judged here; callers check the state themselves.
    for (int s = 0; s < 600 && world.gameState() == "playing"; ++s)
        bed.frame();
}

TEST(GameScreenScenario, Level1IsWonWithKeysAndRecorded) {
    GameScreenBed bed;
    // Level 2 must start out locked, or finding it unlocked at the end would prove nothing about
    // the win.
    ASSERT_FALSE(bed.gameData().chapter(0).level(1).unlocked());

    GameScreenDataPtr data = bed.open(0, 0, 0);
    // Level 1 opens with its tutorial, which closes itself when it has run.
    ASSERT_NE(dynamic_cast<HowToPlayView*>(bed.nav->activeView()), nullptr);
    EXPECT_EQ(std::any_cast<std::string>(bed.nav->activeView()->data()), "digging");
    // Allows 1800 frames, 30 seconds at 60 a second, and stops as soon as the game screen is back
    // on top.
    for (int i = 0; i < 60 * 30 && !bed.screen(); ++i)
        bed.frame();
    bed.frames(3);
    GameScreenView* screen = bed.screen();
    ASSERT_NE(screen, nullptr);
    // The reference is used on past the end of the level, when the level-complete screen already
    // covers the game.
    MyWorld& world = screen->world().world();
    ASSERT_EQ(world.gameState(), "playing");
    EXPECT_EQ(screen->currentState(), "game");
    // If no last level is recorded, a null value takes its place and the comparison fails, so an
    // empty optional is never read. The score of -1 stands while the level is being played.
    EXPECT_EQ(Helper::LastLevelData().value_or(nullptr)["score"], -1);

    playSolution(bed, world, "level_01");
    ASSERT_EQ(world.gameState(), "success");
    // The win is seen a moment before the next screen opens, so a few frames are needed for it to
    // be pushed.
    bed.frames(3);

    ASSERT_EQ(bed.nav->activeView()->name(), LevelCompleteView::NAME);
    // Gives null if the view carries data of another type.
    auto* pushed = viewDataAs<GameScreenDataPtr>(bed.nav->activeView()->data());
    ASSERT_NE(pushed, nullptr);
    // Compares the shared pointers themselves: the next screen must get the same object, not an
    // equal copy, which is how the win's results show in `data`.
    EXPECT_EQ(*pushed, data);
    EXPECT_EQ(data->highscore, true);
    EXPECT_EQ(data->level, &bed.gameData().chapter(0).level(0));
    EXPECT_EQ(world.gameState(), "notready") << "the world was ended after the win";

    // Looks at the stored record, not the level in memory, so the win must really have been saved.
    auto record = bed.onDisk("level_01");
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ((*record)["stats"]["stars"], 3);
    EXPECT_GT((*record)["stats"]["game"].get<int>(), 0);
    // One attempt in all: the win must not be counted a second time.
    EXPECT_EQ((*record)["stats"]["att"], 1);
    auto next = bed.onDisk("level_02");
    ASSERT_TRUE(next.has_value());
    EXPECT_EQ((*next)["lock"], false) << "level 2 unlocked in the store";
    auto last = Helper::LastLevelData().value_or(nullptr);
    EXPECT_EQ(last["level"], "level_01");
    EXPECT_EQ(last["stars"], 3);
}

// Checks that winning a level leads on without a new game screen: the data moves to the next index
// and the same world plays the second level.
TEST(GameScreenScenario, NextFromTheLevelCompleteScreenStartsLevel2OnTheSameScreen) {
    GameScreenBed bed;
    GameScreenDataPtr data = bed.open(0, 0, 0);
    for (int i = 0; i < 60 * 30 && !bed.screen(); ++i)
        bed.frame(); // the tutorial closes itself
    bed.frames(3);
    GameScreenView* screen = bed.screen();
    ASSERT_NE(screen, nullptr);
    MyWorld& world = screen->world().world();
    playSolution(bed, world, "level_01");
    ASSERT_EQ(world.gameState(), "success");
    bed.frames(3);
    ASSERT_EQ(bed.nav->activeView()->name(), "LevelCompleteView");

    auto* complete = dynamic_cast<LevelCompleteView*>(bed.nav->activeView());
    ASSERT_NE(complete, nullptr);
    bed.run(6000); // the rows count up
    ASSERT_NE(complete->nextButton(), nullptr);
    bed.tap(*complete->nextButton());
    bed.frames(4);
    // Compares addresses, so a fresh screen showing level 2 would fail. It also means that
    // `world`, taken before the first win, can steer the second level.
    ASSERT_EQ(bed.nav->activeView(), screen) << "the same screen goes on";
    EXPECT_EQ(data->levelIndex, 1u);
    EXPECT_EQ(data->globalIndex, 1u);
    EXPECT_EQ(world.gameState(), "playing");
    EXPECT_EQ(screen->hud().levelText(), "2");
    playSolution(bed, world, "level_02");
    EXPECT_EQ(world.gameState(), "success");
    bed.frames(3);
    // The second win must be saved like the first and unlock the level after it.
    EXPECT_EQ(bed.onDisk("level_02").value_or(nullptr)["stats"]["stars"], 3);
    EXPECT_EQ(bed.onDisk("level_03").value_or(nullptr)["lock"], false);
}

} // namespace
