/*
 * Checks when RateAppController asks the user to rate the app and how long each answer holds.
 * Showings of the game screen are counted in memory for one run, while answers go to a store that
 * survives `run`, the fixture's restart of the app. A test shows the screen, asks for the popup,
 * sends an answer as an event, moves the clock or the version, and restarts to see whether the
 * popup is due again.
 */
#include "games/gorvix/beans/RateAppController.h"
#include "games/gorvix/data/GorvixData.h"
#include "mobile/events/ActionEvent.h"
#include "mobile/util/Device.h"
#include "support/GameDataTestBed.h"

#include <gtest/gtest.h>

using gorvix::RateAppController;
using nlohmann::json;

namespace {

// In milliseconds, the unit of the manual clock.
constexpr double HOUR = 3'600'000;

// One run of the app: the game data of a version, the rate store and a controller over them.
class RateTest : public ::testing::Test {
protected:
    testsupport::GameDataTestBed bed;
    // Not touched by `run`, so time moved forward in one run still counts in the next.
    platform::ManualClock clock{0, 1'800'000'000'000};
    std::unique_ptr<gorvix::GorvixData> data;
    std::unique_ptr<RateAppController> rate;
    int popups = 0;

    void SetUp() override { mobile::Device::setVersionText("IOS 17"); }
    void TearDown() override { mobile::Device::reset(); }

    void run(const std::string& version = "1.0.0") {
        // The controller refers to the data, and the data to the stores, so they are let go in
        // that order before the stores restart.
        rate.reset();
        data.reset();
        bed.restart();
        data = std::make_unique<gorvix::GorvixData>(*bed.stores, bed.shared,
                                                    json::parse(R"({"chapters": []})"), version);
        rate = std::make_unique<RateAppController>(
            *data, bed.stores->open(RateAppController::STORE_NAME), clock, [this] { ++popups; });
        rate->postConstruct();
        rate->bindHandlers(bed.shared);
    }
    void showGameScreen(int times) {
        for (int i = 0; i < times; ++i)
            rate->onGameViewAdded();
    }
    void answer(const char* action) { bed.shared.dispatchEvent(mobile::ActionEvent(action)); }
};

} // namespace

TEST_F(RateTest, OpensAfterTenShowingsInOneRunAndOnlyOnce) {
    run();
    EXPECT_TRUE(rate->ratePopupRequired());
    showGameScreen(9);
    EXPECT_FALSE(rate->showRateAppPopup());
    showGameScreen(1);
    EXPECT_TRUE(rate->showRateAppPopup());
    EXPECT_EQ(popups, 1);
    showGameScreen(20);
    EXPECT_FALSE(rate->showRateAppPopup()) << "at most once per run";
}

TEST_F(RateTest, TheCountStartsAgainInEachRun) {
    run();
    showGameScreen(9);
    // Nine showings before and nine after the restart make 18, yet the popup stays shut because
    // the limit of ten counts within one run.
    run();
    showGameScreen(9);
    EXPECT_FALSE(rate->showRateAppPopup());
    showGameScreen(1);
    EXPECT_TRUE(rate->showRateAppPopup());
}

TEST_F(RateTest, NeverOnAndroid) {
    // The system is set before `run`, so the controller sees Android from its start.
    mobile::Device::setVersionText("AND 33");
    run();
    showGameScreen(50);
    EXPECT_FALSE(rate->showRateAppPopup());
    EXPECT_EQ(popups, 0);
}

TEST_F(RateTest, RemindMeIsDueAgainAfterFortyEightHours) {
    run();
    showGameScreen(10);
    ASSERT_TRUE(rate->showRateAppPopup());
    answer(mobile::ActionEvent::RATE_APP_REMIND_ME);
    // 47 hours is still inside the 48-hour wait. The 2 hours added later make 49, just past it.
    clock.advance(47 * HOUR);
    run();
    EXPECT_FALSE(rate->ratePopupRequired());
    clock.advance(2 * HOUR);
    run();
    EXPECT_TRUE(rate->ratePopupRequired());
}

TEST_F(RateTest, VersionChangeAfterNeverButNotAfterRateNow) {
    run();
    showGameScreen(10);
    ASSERT_TRUE(rate->showRateAppPopup());
    answer(mobile::ActionEvent::RATE_APP_NEVER);
    clock.advance(100 * HOUR);
    run();
    EXPECT_FALSE(rate->ratePopupRequired()) << "never holds for this version";
    run("1.1.0");
    EXPECT_TRUE(rate->ratePopupRequired());

    // The new version makes the popup due again, but the ten showings have to be reached in this
    // run as well.
    showGameScreen(10);
    ASSERT_TRUE(rate->showRateAppPopup());
    answer(mobile::ActionEvent::RATE_APP_NOW);
    // After "rate now" neither a new version nor 1000 hours bring the popup back, unlike after
    // "never".
    run("2.0.0");
    EXPECT_FALSE(rate->ratePopupRequired());
    clock.advance(1000 * HOUR);
    run("2.0.0");
    EXPECT_FALSE(rate->ratePopupRequired());
}

TEST_F(RateTest, AnswersAreStoredBeforeOtherHandlersRun) {
    run();
    std::optional<json> seen;
    // Added after the controller bound its own handlers, so this listener runs later and reads the
    // answer already stored.
    bed.shared.addEventListener(mobile::ActionEvent::RATE_APP_NOW, [&](platform::Event&) {
        seen = bed.stores->open(RateAppController::STORE_NAME).get("rateStatus");
    });
    answer(mobile::ActionEvent::RATE_APP_NOW);
    EXPECT_EQ(seen, json(RateAppController::RATE_DONE));
}

TEST_F(RateTest, WithoutAPopupToOpenItAnswersFalse) {
    run();
    // Replaces the controller with one that has no popup callback. The ten showings below meet the
    // other conditions, so the missing callback alone accounts for the false.
    rate = std::make_unique<RateAppController>(
        *data, bed.stores->open(RateAppController::STORE_NAME), clock, nullptr);
    rate->postConstruct();
    showGameScreen(10);
    EXPECT_FALSE(rate->showRateAppPopup());
}
