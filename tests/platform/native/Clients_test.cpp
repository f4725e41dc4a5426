/*
 * Checks two sets of ad and analytics clients: the desktop ones, which offer no service, and the
 * fakes that other tests script and inspect. The desktop clients report that they are unsupported
 * and throw on use, and the desktop video network hands out no client at all. The fakes record
 * each call exercised here in order, can be told to fail, and send the network's events on demand,
 * so code that listens for ad results can be tested without a network.
 */
#include "platform/native/DesktopAnalyticsClient.h"
#include "platform/native/DesktopInterstitialAdClient.h"
#include "platform/native/DesktopVideoAdNetwork.h"
#include "support/doubles/FakeAnalyticsClient.h"
#include "support/doubles/FakeInterstitialAdClient.h"
#include "support/doubles/FakeVideoAdNetwork.h"
#include "platform/native/NotSupportedError.h"

#include <gtest/gtest.h>

#include <functional>

using namespace platform;

TEST(DesktopClients, SayNotSupportedAndThrowWhenUsedAnyway) {
    DesktopAnalyticsClient analytics;
    DesktopInterstitialAdClient ads;
    EXPECT_FALSE(analytics.isSupported());
    EXPECT_FALSE(ads.isSupported());
    // Each use is wrapped in its own lambda so that one throw does not hide the others. The index
    // printed on failure counts from 0, so "use 4" is ads.init.
    std::vector<std::function<void()>> uses = {
        [&] { analytics.setSessionContinueSeconds(600); },
        [&] { analytics.startSession("KEY"); },
        [&] { analytics.logEvent("Start App"); },
        [&] {
            analytics.logEvent("View: Main Menu", {{"level", "1"}});
        },
        [&] { ads.init("pub", "pub"); },
        [&] { ads.setBannerUnitIds("a", "i"); },
        [&] { ads.showBanner(AdAlign::Center, AdAlign::Bottom); },
        [&] { ads.hideBanner(); },
        [&] { ads.loadInterstitial("a", "i", true); },
    };
    for (size_t i = 0; i < uses.size(); ++i)
        EXPECT_THROW(uses[i](), NotSupportedError) << "use " << i;
}

TEST(DesktopClients, NoVideoClientCanBeMade) {
    DesktopVideoAdNetwork network;
    // Absence is told by a null pointer here, not by an exception as with the other two clients,
    // so callers have to test the result.
    EXPECT_EQ(network.create({"ios.id", "android.id"}), nullptr);
}

TEST(FakeAnalyticsClient, RecordsEventsWithAndWithoutParametersAndCanFail) {
    FakeAnalyticsClient analytics;
    analytics.setSessionContinueSeconds(600);
    analytics.startSession("KEY");
    analytics.logEvent("Start App");
    analytics.logEvent("Level Started Event", {{"level", "3"}});
    EXPECT_EQ(analytics.eventNames(),
              (std::vector<std::string>{"Start App", "Level Started Event"}));
    // Calls are kept in the order made: 0 is the session length, 1 the session start, 2 and 3 the
    // two events. eventNames picks out just the last two.
    EXPECT_EQ(analytics.calls()[0].seconds, 600);
    EXPECT_EQ(analytics.calls()[1].text, "KEY");
    // An event logged without parameters is recorded with a JSON null, which keeps it distinct
    // from one logged with an empty object.
    EXPECT_TRUE(analytics.calls()[2].params.is_null());
    EXPECT_EQ(analytics.calls()[3].params, (nlohmann::json{{"level", "3"}}));
    analytics.setFailing(true);
    EXPECT_THROW(analytics.logEvent("x"), std::runtime_error);
}

TEST(FakeInterstitialAdClient, RecordsCallsKeepsTheBannerAndSendsNetworkEvents) {
    FakeInterstitialAdClient ads;
    std::vector<std::pair<std::string, bool>> events;
    // One listener serves the three types, and the cast holds because these types are sent as
    // AdEvent objects. The flag is copied out during the dispatch, so nothing refers to the event
    // afterwards.
    for (const char* type :
         {AdEvent::DISMISSED, AdEvent::FAILED_TO_RECEIVE, AdEvent::LEAVE_APPLICATION})
        ads.addEventListener(type, [&](Event& e) {
            events.emplace_back(e.type(), static_cast<AdEvent&>(e).isInterstitial());
        });
    ads.showBanner(AdAlign::Center, AdAlign::Bottom);
    ASSERT_TRUE(ads.banner().has_value());
    // Arguments are recorded as text: alignments by their names, and booleans as "true", as the
    // interstitial call below shows.
    EXPECT_EQ(ads.calls().back(),
              (FakeInterstitialAdClient::Call{"showBanner", {"center", "bottom"}}));
    ads.hideBanner();
    EXPECT_FALSE(ads.banner().has_value());
    ads.failOn("loadInterstitial");
    EXPECT_THROW(ads.loadInterstitial("a", "i", true), std::runtime_error);
    // The call that threw is still recorded, so a test can check what was asked for even when the
    // fake was set to fail.
    EXPECT_EQ(ads.calls().back().arguments, (std::vector<std::string>{"a", "i", "true"}));
    ads.dismiss(true);
    ads.failToReceive(false);
    // Takes no flag, unlike the two calls before it, and its event reports that it is not about an
    // interstitial.
    ads.leaveApplication();
    EXPECT_EQ(events,
              (std::vector<std::pair<std::string, bool>>{{AdEvent::DISMISSED, true},
                                                         {AdEvent::FAILED_TO_RECEIVE, false},
                                                         {AdEvent::LEAVE_APPLICATION, false}}));
}

TEST(FakeVideoAdNetwork, MakesAScriptableClientOrNone) {
    FakeVideoAdNetwork network;
    auto client = network.create({"ios.id", "android.id"});
    ASSERT_NE(client, nullptr);
    // The client handed out is the same object the network keeps, so a test can script it through
    // the network while the code under test holds its own pointer.
    EXPECT_EQ(client, network.client());
    EXPECT_FALSE(client->isAdAvailable());
    network.client()->setAdAvailable(true);
    EXPECT_TRUE(client->isAdAvailable());
    int finished = 0;
    client->addEventListener(AdEvent::AD_FINISHED, [&](Event&) { ++finished; });
    client->playAd(true);
    // The test ends the ad by hand. Playing and finishing together must give exactly one
    // AD_FINISHED event.
    network.client()->finish();
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(network.client()->plays(), std::vector<bool>{true});
    network.setCreatable(false);
    EXPECT_EQ(network.create({"ios.id", "android.id"}), nullptr);
    // The refused request is counted too: one that made a client plus one that returned null gives
    // 2.
    EXPECT_EQ(network.requests().size(), 2u);
}
