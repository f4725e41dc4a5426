// The long way through the game by pointer alone, as a new player on the desktop takes it.
#include "Player.h"
#include "games/gorvix/components/BitmapMilestone.h"
#include "games/gorvix/data/IGameData.h"
#include "games/gorvix/views/GameScreenHud.h"
#include "games/gorvix/views/GameScreenView.h"
#include "mobile/components/spriteSheet/BitmapText.h"
#include "platform/display/Texture.h"

namespace player {

class Route : public Player {
protected:
    gorvix::GameScreenHud& hud() {
        auto* game = dynamic_cast<gorvix::GameScreenView*>(screen());
        EXPECT_NE(game, nullptr) << screenName();
        return game->hud();
    }
    /// The HUD shows the level's number and the stars still to be had, both drawn.
    void expectHud(const std::string& level, int stars) {
        gorvix::GameScreenHud& h = hud();
        EXPECT_EQ(h.levelText(), level);
        EXPECT_FALSE(h.levelNumber().graphics().empty()) << "the level number is drawn";
        EXPECT_EQ(h.stars().value(), stars);
        EXPECT_FALSE(h.stars().graphics().empty()) << "the stars are drawn";
    }
};

TEST_F(Route, FromTheMenuThroughTwoLevelsAndTheSettingsByPointerOnly) {
    startAtMenu();
    click("menuPlayButton");
    ASSERT_EQ(screenName(), "ChapterSelectView");
    chooseChapter(1);
    ASSERT_EQ(screenName(), "LevelSelectView");
    chooseLevel(1);
    // Level 1 opens with its tutorial, closed by its button.
    ASSERT_EQ(screenName(), "HowToPlayView");
    click("theClose");
    ASSERT_EQ(screenName(), "GameScreenView");
    expectHud("1", 3);
    // The chapter's background picture shows through the maze's open cells: below the HUD
    // band, hardly a pixel is flat black.
    app->ui().validate();
    auto picture = platform::Snapshot::ofStage(stage());
    ASSERT_TRUE(picture);
    int black = 0, all = 0;
    for (int y = height / 6; y < height; y += 3)
        for (int x = width / 4; x < width; x += 3, ++all)
            black += (picture->getPixel(x, y) & 0xFFFFFF) < 0x101010 ? 1 : 0;
    EXPECT_LT(black, all / 200) << black << " of " << all << " sampled pixels are black";

    // The hint: opened and closed by its buttons.
    click("helpBtnSkin");
    EXPECT_EQ(popups(), 1);
    click("theClose");
    EXPECT_EQ(popups(), 0);

    playByPads("level_01");
    ASSERT_EQ(screenName(), "LevelCompleteView");
    settle(240);
    click("nextButton");
    ASSERT_EQ(screenName(), "GameScreenView");
    expectHud("2", 3);

    click("PauseButtonSkin");
    ASSERT_EQ(screenName(), "PauseView");
    click("settingsButton");
    ASSERT_EQ(screenName(), "SettingsView");
    click("controlsButton");
    ASSERT_EQ(screenName(), "ControlsOptionsView");
    auto& data = app->injector().get<gorvix::IGameData>();
    std::uint32_t before = data.controller();
    click("theRight");
    click("theSave");
    EXPECT_EQ(data.controller(), before % 4 + 1) << "the next layout is stored";
    click("backButton");
    ASSERT_EQ(screenName(), "SettingsView");
    click("creditsButton");
    ASSERT_EQ(screenName(), "CreditsView");
    click("backButton");
    ASSERT_EQ(screenName(), "SettingsView");
    click("backButton");
    ASSERT_EQ(screenName(), "PauseView");
    click("resumeButton");
    ASSERT_EQ(screenName(), "GameScreenView");
    expectHud("2", 3);
    // The new layout is the one on the window.
    padStep('R');
}

} // namespace player
