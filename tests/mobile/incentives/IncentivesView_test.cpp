// The rewards screen in the running program, headless, against a scripted maker's service.
#include "GorvixApp.h"
#include "mobile/QVAppNetwork/BaseRemoteService.h"
#include "mobile/QVAppNetwork/QVApps.h"
#include "mobile/events/ActionEvent.h"
#include "mobile/incentives/IncentivesView.h"
#include "mobile/incentives/VeldrinInfoText.h"
#include "platform/audio/FakeAudioBackend.h"
#include "platform/ui/ViewNavigator.h"
#include "support/AppBed.h"
#include "support/FakeJSONRpcTransport.h"

#include <gtest/gtest.h>

using mobile::IncentivesView;
using nlohmann::json;

namespace {

// The view keeps its texts, the user name and the fact that a reward was taken in statics, so each
// test clears them around its own app.
class RewardsTest : public ::testing::Test, public testsupport::AppBed {
protected:
    // Keeps each posted call; a test answers one by running the callbacks of that post, so nothing
    // is answered until the test says so.
    FakeJSONRpcTransport service;

    // NotStarted holds the app back, so that SetUp can clear the view's statics before it runs.
    RewardsTest() : AppBed(NotStarted{}) {}

    void SetUp() override {
        IncentivesView::reset();
        AppBed::start();
        // The maker's service answers as the test says.
        mobile::QVApps::reset();
        mobile::BaseRemoteService::reset();
        // The transport goes in before initApp, so that whatever initApp sends already meets the
        // scripted service.
        mobile::BaseRemoteService::setTransport(service.transport());
        mobile::BaseRemoteService::initApp(7, std::string("secret"), "https://rpc.test/rpc");
    }
    void TearDown() override {
        // The app stops first, so no running screen can write to the statics after they are
        // cleared.
        stop();
        IncentivesView::reset();
    }

    // Without an install date there is no delay to wait out. Gives null when the view that opens
    // is of another class, so callers can check for it.
    IncentivesView* open(std::optional<std::string> installDate = std::nullopt) {
        return dynamic_cast<IncentivesView*>(
            AppBed::open(IncentivesView::NAME, std::any(IncentivesView::Data{installDate})));
    }
    // The install time as text, in milliseconds since the epoch. A negative argument gives a time
    // in the future: -5 lies 300000 ms ahead.
    std::string minutesAgo(double minutes) const {
        return std::to_string(clock.epochMs() - static_cast<std::int64_t>(minutes * 60'000));
    }
    // Searches from the newest post back, so a repeated call finds its latest request. Null means
    // the method was never called, which the tests use as proof that nothing was sent.
    const FakeJSONRpcTransport::Post* lastCall(const std::string& method) const {
        for (auto it = service.posts.rbegin(); it != service.posts.rend(); ++it)
            if (it->method() == method)
                return &*it;
        return nullptr;
    }
};

} // namespace

TEST_F(RewardsTest, DelayedRightAfterInstallingOnAndroid) {
    struct Case {
        double minutesAgo;
        const char* message;
    };
    // The wait is 15 minutes less the time passed, with a started minute shown as a whole one:
    // 14.5 leaves 0.5, shown as 1. An install time 5 minutes ahead gives 15 + 5 = 20.
    for (const Case& c : {Case{14.5, "Please come back after 1 minute\nto receive your reward!"},
                          Case{0, "Please come back after 15 minutes\nto receive your reward!"},
                          Case{-5, "Please come back after 20 minutes\nto receive your reward!"}}) {
        auto* view = open(minutesAgo(c.minutesAgo));
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->currentState(), IncentivesView::REWARD_DELAYED) << c.minutesAgo;
        EXPECT_EQ(IncentivesView::delayInfo, c.message);
        EXPECT_EQ(lastCall("Incentives.getRewardInfo"), nullptr) << "no status is asked";
        // The screen has to be gone before the next case opens it again with another date.
        app->navigator()->popView();
        runtime->stepFrames(2);
    }
    auto* view = open(minutesAgo(15));
    EXPECT_EQ(view->currentState(), IncentivesView::LOADING) << "exactly the delay: asked";
    EXPECT_NE(lastCall("Incentives.getRewardInfo"), nullptr);
}

TEST_F(RewardsTest, StatusAnswersChooseTheState) {
    auto* view = open();
    ASSERT_NE(lastCall("Incentives.getRewardInfo"), nullptr);
    // A failed status request ends in the unavailable state with a general text; the screen does
    // not stay on loading.
    lastCall("Incentives.getRewardInfo")->callbacks.ioError();
    runtime->stepFrames(1);
    EXPECT_EQ(view->currentState(), IncentivesView::REWARD_UNAVAILABLE);
    EXPECT_EQ(view->errorMessage(), "Please try again later.");

    app->navigator()->popView();
    runtime->stepFrames(2);
    view = open("not a number"); // an install time that is no number: no delay
    lastCall("Incentives.getRewardInfo")
        ->reply({{"reward", {{"amount", 500}}}, {"available", true}});
    runtime->stepFrames(2);
    EXPECT_EQ(view->currentState(), IncentivesView::REWARD_AVAILABLE);
    EXPECT_EQ(IncentivesView::rewardInfo, "500 Gold Coins");
    EXPECT_EQ(mobile::VeldrinInfoText::topText(IncentivesView::rewardInfo),
              "Enter your Veldrin username to get\n500 Gold Coins\nNot a member yet? Go to");
}

TEST_F(RewardsTest, ClaimChecksTheFormThenSendsAndShowsTheOutcome) {
    auto* view = open();
    // The reply has no "available" field, and the screen still takes the reward as available. The
    // earlier text is empty here because SetUp has reset it.
    lastCall("Incentives.getRewardInfo")->reply({{"reward", {{"amount", 0}}}});
    runtime->stepFrames(2);
    ASSERT_EQ(view->currentState(), IncentivesView::REWARD_AVAILABLE);
    EXPECT_EQ(IncentivesView::rewardInfo, "") << "an amount of 0 keeps the earlier text";

    // The fields are checked in order, name before password, and the first empty one ends the
    // claim with its message.
    view->claim();
    EXPECT_EQ(view->errorMessage(), "Enter Username.");
    view->userNameField()->setText("kivo");
    view->claim();
    EXPECT_EQ(view->errorMessage(), "Enter Password.");
    EXPECT_EQ(lastCall("Incentives.getReward"), nullptr) << "nothing sent";

    view->passwordField()->setText("bone");
    view->claim();
    EXPECT_EQ(view->errorMessage(), "Getting Reward...");
    // The button stays off while the request is under way, so a second press cannot send a second
    // claim.
    EXPECT_FALSE(view->getItemButton()->enabled());
    const auto* claim = lastCall("Incentives.getReward");
    ASSERT_NE(claim, nullptr);
    EXPECT_EQ(claim->params()["userId"], "kivo");
    // The name is kept in a static, so it outlives this view.
    EXPECT_EQ(IncentivesView::userName, "kivo");
    claim->callbacks.ioError();
    runtime->stepFrames(1);
    EXPECT_EQ(view->errorMessage(), "Connection error");
    EXPECT_TRUE(view->getItemButton()->enabled());

    // After a connection error the form still holds its values, so claiming again needs no new
    // input.
    view->claim();
    lastCall("Incentives.getReward")->reply(true);
    runtime->stepFrames(1);
    EXPECT_EQ(view->currentState(), IncentivesView::REWARD_RECEIVED);

    // A second visit in the same run: the client knows the reward is taken.
    app->navigator()->popView();
    runtime->stepFrames(2);
    // Counted before the second visit, so the equal count at the end shows that opening the screen
    // asked the service nothing.
    size_t calls = service.posts.size();
    view = open();
    EXPECT_EQ(view->currentState(), IncentivesView::REWARD_UNAVAILABLE);
    EXPECT_EQ(view->errorMessage(), "Already received reward!");
    EXPECT_EQ(service.posts.size(), calls);
}

TEST_F(RewardsTest, TheRewardActionOpensTheScreenWithTheInstallDateOnAndroidOnly) {
    app->services().shared().dispatchEvent(mobile::ActionEvent(mobile::ActionEvent::GET_REWARD));
    // The action only starts the opening; the frames let the navigator make the new view the
    // active one.
    runtime->stepFrames(3);
    auto* view = dynamic_cast<IncentivesView*>(app->navigator()->activeView());
    ASSERT_NE(view, nullptr);
    // The pointer form of any_cast gives null for a wrong type instead of throwing, so the
    // assertion below can report it.
    const auto* data = std::any_cast<IncentivesView::Data>(&view->data());
    ASSERT_NE(data, nullptr);
    EXPECT_FALSE(data->installDate) << "this desktop is no Android";
}
