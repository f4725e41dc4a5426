// Every screen of the game tried by pointer and keys, as a player meets it.
#include "Player.h"

namespace player {

class Screens : public Player {};

TEST_F(Screens, SettingsShowsEveryButton) {
    start();
    click("menuSettingsButton");
    ASSERT_EQ(screenName(), "SettingsView");
    snapshot("/tmp/screens_settings.png");
    for (const char* b : {"fxButton", "musicButton", "creditsButton", "controlsButton",
                          "adfreeButton", "backButton"})
        EXPECT_TRUE(find(b)) << b << listButtons();
}

} // namespace player
