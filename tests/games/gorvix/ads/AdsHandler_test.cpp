/*
 * Drives the static AdsHandler with fake ad networks, a fake analytics client and a fake RPC
 * transport, and checks what reaches them and what is logged. The fixture plugs the fakes into the
 * static services and then hands the settings and the video network to `configure`, after which a
 * test calls `init`. Full-screen requests take turns between the interstitial and the video
 * network, so their order within a test decides which fake answers. As the services are static,
 * state would leak between tests without the resets in SetUp and TearDown.
 */
#include "games/gorvix/ads/AdAlignments.h"
#include "games/gorvix/ads/AdMobShell.h"
#include "games/gorvix/ads/AdsHandler.h"
#include "games/gorvix/utils/Helper.h"
#include "mobile/QVAppNetwork/BaseRemoteService.h"
#include "mobile/util/Device.h"
#include "mobile/util/FlurryStats.h"
#include "platform/core/Log.h"
#include "platform/native/FakeAnalyticsClient.h"
#include "platform/native/FakeInterstitialAdClient.h"
#include "platform/native/FakeVideoAdNetwork.h"
#include "support/FakeJSONRpcTransport.h"
#include "support/GameDataTestBed.h"

#include <gtest/gtest.h>

using gorvix::AdsHandler;
using nlohmann::json;

namespace {

// The static services are given plain pointers to these fakes, so the fixture has to outlive their
// use. Tests read results from the calls the fakes record and from `lines`.
class AdsHandlerTest : public ::testing::Test {
protected:
    testsupport::GameDataTestBed bed;
    // The nook edition has an empty secret and an empty analytics key, to show that empty text
    // counts as no value.
    platform::Settings settings{json::parse(R"({
        "flavour": "android",
        "editions": {"android": {"appId": 11, "appSecret": "androidSecret"},
                     "ios": {"appId": 12, "appSecret": "iosSecret"},
                     "kindle": {"appId": 13, "appSecret": "kindleSecret"},
                     "nook": {"appId": 14, "appSecret": ""}},
        "analytics": {"keys": {"android": "KEYA", "ios": "KEYI", "kindle": "KEYK", "nook": ""}},
        "ads": {"interstitial": {"publisherId": "PUB", "bannerAndroid": "BA", "bannerIos": "BI",
                                 "interstitialAndroid": "IA", "interstitialIos": "II"},
                "video": {"iosAppId": "vi", "androidAppId": "va"}}})")};
    platform::FakeInterstitialAdClient interstitial;
    platform::FakeVideoAdNetwork video;
    platform::FakeAnalyticsClient analytics;
    FakeJSONRpcTransport transport;
    std::vector<std::string> lines;

    // One test also calls this by hand inside a loop, so it has to work on a fixture that is
    // already set up. That is why it begins with the resets.
    void SetUp() override {
        AdsHandler::reset();
        mobile::FlurryStats::reset();
        mobile::BaseRemoteService::reset();
        mobile::Device::setVersionText("AND 33");
        gorvix::Helper::init(*bed.stores);
        // The sink captures the fixture, so TearDown has to replace it with an empty one before
        // the fixture is destroyed.
        platform::Log::setSink(
            [this](platform::Log::Level, const std::string& l) { lines.push_back(l); });
        gorvix::AdMobShell::setClient(&interstitial);
        mobile::FlurryStats::setClient(&analytics);
        mobile::BaseRemoteService::setTransport(transport.transport());
        mobile::BaseRemoteService::setStatsEnvironment(mobile::StatsEnvironment{});
        mobile::BaseRemoteService::setDefaultEndpoint("https://stats.test/rpc");
        AdsHandler::configure(&settings, &video);
    }
    void TearDown() override {
        AdsHandler::reset();
        mobile::FlurryStats::reset();
        mobile::BaseRemoteService::reset();
        mobile::Device::reset();
        gorvix::Helper::reset();
        platform::Log::setSink({});
    }
};

} // namespace

TEST_F(AdsHandlerTest, EditionChoiceByFlavourAndSystem) {
    struct Case {
        const char* flavour;
        const char* system;
        int appId;
        std::optional<std::string> secret;
        std::optional<std::string> key;
    };
    // The app id and the analytics key are chosen apart. Flavour android on IOS 17 gives app 12
    // with the iOS secret, but the key stays KEYA because it follows the flavour. On LNX 6 no app
    // fits, so the id is 0 and there is no secret, yet KEYA remains. An unknown flavour on Android
    // falls back to app 11 and has no key.
    for (const Case& c : {Case{"android", "AND 33", 11, "androidSecret", "KEYA"},
                          Case{"android", "IOS 17", 12, "iosSecret", "KEYA"},
                          Case{"ios", "IOS 17", 12, "iosSecret", "KEYI"},
                          Case{"kindle", "AND 33", 13, "kindleSecret", "KEYK"},
                          Case{"nook", "AND 33", 14, std::nullopt, std::nullopt},
                          Case{"android", "LNX 6", 0, std::nullopt, "KEYA"},
                          Case{"other", "AND 33", 11, "androidSecret", std::nullopt}}) {
        settings.set("flavour", c.flavour);
        mobile::Device::setVersionText(c.system);
        auto e = AdsHandler::chooseEdition(settings);
        EXPECT_EQ(e.appId, c.appId) << c.flavour << " " << c.system;
        EXPECT_EQ(e.appSecret, c.secret) << c.flavour << " " << c.system;
        EXPECT_EQ(e.flurryId, c.key) << c.flavour << " " << c.system;
    }
}

TEST_F(AdsHandlerTest, InitStartsEverythingAndReportsTheLastLevelOnce) {
    // Stored before `init`, because that is when the last level is picked up and reported.
    gorvix::Helper::setLastLevelData({{"level", "7"}, {"score", 300}});
    video.setCreatable(true);
    AdsHandler::init();
    // The checks go by position: the key is in the second recorded analytics call and the level's
    // parameters are in the fourth, so an added or moved call in `init` shifts them.
    EXPECT_EQ(analytics.calls()[1].text, "KEYA");
    EXPECT_EQ(mobile::BaseRemoteService::appId(), 11);
    ASSERT_EQ(transport.posts.size(), 1u);
    EXPECT_EQ(transport.last().method(), "Stats.init") << "the service started with its secret";
    auto names = analytics.eventNames();
    EXPECT_EQ(names[1], "debug: LastPlayedLevel");
    EXPECT_EQ(analytics.calls()[3].params, (json{{"level", "7"}, {"score", 300}}));
    // The record is gone once it has been sent, so a later start has nothing to report again.
    EXPECT_FALSE(gorvix::Helper::LastLevelData());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "debug: vungle init"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "debug: admob init"), lines.end());
    EXPECT_EQ(interstitial.callNames(), (std::vector<std::string>{"init", "setBannerUnitIds"}));
    EXPECT_EQ(interstitial.calls()[0].arguments, (std::vector<std::string>{"PUB", "PUB"}));
    EXPECT_TRUE(AdsHandler::isAdMobInited());
    // Each secret in the settings contains this word, so one search covers them whichever edition
    // is chosen.
    for (const auto& l : lines)
        EXPECT_EQ(l.find("Secret"), std::string::npos) << "no secret in the log: " << l;
}

TEST_F(AdsHandlerTest, FailedStartsAreReportedOnly) {
    video.setCreatable(false);
    interstitial.failOn("init");
    AdsHandler::init();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "debug: vungle not inited"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "debug: admob not inited"), lines.end());
    // Asked twice because requests alternate: one goes to each network, and neither may report an
    // ad or run its callback.
    EXPECT_FALSE(AdsHandler::showFullScreenAd([] { FAIL(); }));
    EXPECT_FALSE(AdsHandler::showFullScreenAd([] { FAIL(); }));
}

TEST_F(AdsHandlerTest, AFailingVideoClientMeansNoAdShown) {
    for (const char* call : {"create", "isAdAvailable", "playAd"}) {
        // The test framework has already run this once. Each round needs a fresh handler, since
        // the turn of the networks and the created client are static state.
        SetUp();
        video.setThrowing(std::string(call) == "create");
        AdsHandler::init();
        // A round in which creation throws leaves no client to prepare, hence the check here and
        // again before `finish`.
        if (video.client()) {
            video.client()->setAdAvailable(true);
            video.client()->failOn(call);
            // Fails in addition to the call under test, so `setAdsSound` below has to absorb an
            // exception as well.
            video.client()->failOn("setSoundEnabled");
        }
        AdsHandler::setAdsSound(false);
        // The first request goes to the interstitial network. Its load has to fail too, or that
        // request would count as shown.
        interstitial.failOn("loadInterstitial");
        int calls = 0;
        EXPECT_FALSE(AdsHandler::showFullScreenAd([&] { ++calls; })) << call << ": interstitial";
        EXPECT_FALSE(AdsHandler::showFullScreenAd([&] { ++calls; })) << call << ": video";
        // Even a late end signal from the video client must not bring back a callback whose
        // request was answered with false.
        if (video.client())
            video.client()->finish();
        EXPECT_EQ(calls, 0) << call;
        TearDown();
        video.setThrowing(false);
    }
}

TEST_F(AdsHandlerTest, FullScreenRequestsAlternateAndCallBackOnce) {
    video.setCreatable(true);
    AdsHandler::init();
    int calls = 0;
    // First request: the interstitial network; a failed load ends the wait like a close.
    EXPECT_TRUE(AdsHandler::showFullScreenAd([&] { ++calls; }));
    EXPECT_EQ(interstitial.callNames().back(), "loadInterstitial");
    // The argument tells a full-screen ad (true) from a banner (false). The failure uses up the
    // callback, so the dismissal after it leaves the count at 1.
    interstitial.failToReceive(true);
    interstitial.dismiss(true);
    EXPECT_EQ(calls, 1);

    // Second: the video network, which has no ad: false, and the callback never comes.
    video.client()->setAdAvailable(false);
    // A step of 100 marks a callback that must not come: the count would jump to 101 where later
    // checks expect 1 and 2.
    EXPECT_FALSE(AdsHandler::showFullScreenAd([&] { calls += 100; }));
    EXPECT_NE(std::find(lines.begin(), lines.end(), "debug: vungle no ads"), lines.end());

    // Third: the interstitial network again; a banner failure does not end it.
    EXPECT_TRUE(AdsHandler::showFullScreenAd([&] { ++calls; }));
    interstitial.failToReceive(false);
    EXPECT_EQ(calls, 1);
    interstitial.dismiss(true);
    EXPECT_EQ(calls, 2);

    // Fourth: a video ad that begins, then is cleared: its end calls nothing.
    video.client()->setAdAvailable(true);
    EXPECT_TRUE(AdsHandler::showFullScreenAd([&] { calls += 100; }));
    EXPECT_EQ(video.client()->plays(), (std::vector<bool>{true}));
    // Clearing drops the waiting callback though the video is still playing, so its end finds
    // nothing to call and the count stays at 2.
    AdsHandler::clear();
    video.client()->finish();
    EXPECT_EQ(calls, 2);
}

TEST_F(AdsHandlerTest, BannersAlignAndHideOnLeave) {
    AdsHandler::init();
    // The last argument asks for the banner to be hidden when the user leaves the application,
    // which the next steps bring about.
    AdsHandler::showAdMobAd(7, gorvix::AdAlignments::AD_ALIGN_BOTTOM, true);
    ASSERT_TRUE(interstitial.banner());
    EXPECT_EQ(interstitial.banner()->first, platform::AdAlign::Center);
    EXPECT_EQ(interstitial.banner()->second, platform::AdAlign::Bottom);
    interstitial.leaveApplication();
    EXPECT_EQ(interstitial.callNames().back(), "hideBanner");

    AdsHandler::showAdMobAd(0, 3, false);
    // Forgets the calls made so far, so an empty list afterwards speaks for the leave event alone.
    interstitial.clear();
    interstitial.leaveApplication();
    EXPECT_TRUE(interstitial.calls().empty()) << "without the flag the banner stays";
    // The hide call now throws. The test passes only if `hideAdMobAd` lets nothing out.
    interstitial.failOn("hideBanner");
    AdsHandler::hideAdMobAd(); // swallowed
}
