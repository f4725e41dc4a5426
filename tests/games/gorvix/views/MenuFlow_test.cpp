// The way into a level, headless, as a player takes it: the main menu's Play, the first
// chapter's sign, the first level's tile, and the game screen.
#include "games/gorvix/components/levels/LevelDisplay.h"
#include "games/gorvix/views/ChapterSelectView.h"
#include "games/gorvix/views/GameScreenView.h"
#include "games/gorvix/views/LevelSelectView.h"
#include "games/gorvix/views/MainMenuView.h"
#include "mobile/components/spriteSheet/SpriteSheetButton.h"
#include "platform/ui/DataGroup.h"
#include "platform/ui/MovieClip.h"
#include "support/MenuAppBed.h"

namespace {

// The menu's neverInited flag is static, so it is reset after the test as well as before the app
// starts.
class MenuFlow : public menutest::MenuApp {
protected:
    void TearDown() override {
        gorvix::MainMenuView::resetNeverInited();
        MenuApp::TearDown();
    }
};

} // namespace

TEST_F(MenuFlow, FromTheMainMenuIntoTheFirstLevel) {
    gorvix::MainMenuView::resetNeverInited();
    standInGame = false;
    start(GorvixApp::mainMenu());
    auto* menu = activeAs<gorvix::MainMenuView>();
    ASSERT_NE(menu, nullptr);
    frames(150); // the entrance
    tap(menu->button(gorvix::MainMenuView::PLAY));
    frames(3);

    auto* chapters = activeAs<gorvix::ChapterSelectView>();
    ASSERT_NE(chapters, nullptr);
    ASSERT_NE(chapters->sign(0), nullptr);
    tap(chapters->sign(0));
    frames(3);

    auto* levels = activeAs<gorvix::LevelSelectView>();
    ASSERT_NE(levels, nullptr);
    // The lists are nested: each renderer of the outer group is a page, itself a DataGroup whose
    // renderers are the level tiles.
    auto* page = dynamic_cast<platform::DataGroup*>(levels->dataGroup()->rendererAt(0));
    ASSERT_NE(page, nullptr);
    auto* first = dynamic_cast<gorvix::LevelDisplay*>(page->rendererAt(0));
    ASSERT_NE(first, nullptr);
    // Labels count from 1 while the indices checked below count from 0.
    EXPECT_EQ(first->label(), "1");
    tap(first);
    frames(3);

    auto* game = activeAs<gorvix::GameScreenView>();
    ASSERT_NE(game, nullptr) << "the game screen is on top";
    const auto* data = gorvix::viewDataAs<gorvix::GameScreenDataPtr>(game->data());
    ASSERT_NE(data, nullptr);
    EXPECT_EQ((*data)->levelIndex, 0u);
    EXPECT_EQ((*data)->chapterIndex, 0u);
    EXPECT_EQ((*data)->globalIndex, 0u);
    // Compared by address: the screen must hold the chapter of the app's own game data, not a
    // copy.
    EXPECT_EQ((*data)->chapter, &gameData().chapter(0));
    // Main menu, chapter select, level select and game screen.
    EXPECT_EQ(navigator()->length(), 4);
    // Lets the game run a little, to see that it does not leave the screen by itself.
    frames(30);
    EXPECT_NE(activeAs<gorvix::GameScreenView>(), nullptr);
}
