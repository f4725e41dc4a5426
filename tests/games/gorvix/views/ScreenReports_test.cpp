/*
 * Shows screens on a headless bed and counts the lines they log, once after being pushed and once
 * after the app comes to the fore. It also checks which music each screen names.
 */
#include "support/ViewsTestBed.h"

#include "games/gorvix/views/ControlsOptionsView.h"
#include "games/gorvix/views/CreditsView.h"
#include "games/gorvix/views/HowToPlayView.h"
#include "games/gorvix/views/SettingsView.h"
#include "games/gorvix/views/TrailerView.h"
#include "mobile/events/StageEvent.h"

#include <gtest/gtest.h>

using namespace gorvix;

namespace {

// Which screens report themselves when shown, and which when the app comes back to the fore.
TEST(ScreenReports, EachScreenReportsAsItSays) {
    // The second count includes the first: Settings logs 1 and stays at 1 + 0, while Credits logs
    // 0 and reaches 0 + 1.
    struct Case {
        std::string line;
        std::function<void(testsupport::ViewsTestBed&)> push;
        int onShow;
        int onAppActivate;
    };
    const std::vector<Case> cases = {
        {"View: Settings", [](auto& b) { b.template push<SettingsView>(); }, 1, 0},
        {"View: HOWTO", [](auto& b) { b.template push<HowToPlayView>(); }, 1, 0},
        {"View: Trailer", [](auto& b) { b.template push<TrailerView>(); }, 1, 0},
        {"View: Control Options", [](auto& b) { b.template push<ControlsOptionsView>(); }, 0, 1},
        {"View: Credits", [](auto& b) { b.template push<CreditsView>(); }, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        testsupport::ViewsTestBed bed;
        // Begins after the bed is built, so lines from its start are not counted.
        testsupport::LogCapture log;
        c.push(bed);
        bed.frame();
        EXPECT_EQ(log.count(c.line), c.onShow);
        // Sent straight to the shared dispatcher, as no window event is involved here.
        bed.shared().dispatchEvent(
            mobile::StageEvent(mobile::StageEvent::APPLICATION_ACTIVATE, &bed.stage()));
        EXPECT_EQ(log.count(c.line), c.onShow + c.onAppActivate);
    }
}

TEST(ScreenReports, MusicOfEachScreen) {
    EXPECT_STREQ(SettingsView().viewMusic(), "bubbles");
    EXPECT_STREQ(ControlsOptionsView().viewMusic(), "bubbles");
    EXPECT_STREQ(CreditsView().viewMusic(), "theme");
    EXPECT_STREQ(TrailerView().viewMusic(), "theme");
    // The cast gives null because the view does not implement IViewMusic at all.
    EXPECT_EQ(dynamic_cast<IViewMusic*>(std::make_unique<HowToPlayView>().get()), nullptr)
        << "the tutorial names no music, so the app's music stops";
}

} // namespace
