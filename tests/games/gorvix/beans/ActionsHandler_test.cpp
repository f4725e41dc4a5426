/*
 * Sends action events through the shared dispatcher and checks what ActionsHandler does with them:
 * which link it opens, when it falls back to the more-games popup, what it passes on as a reward
 * and how the music setting reaches the video ads. The outside effects are callbacks that record
 * into the fixture, so no browser or popup is involved. Links depend on the flavour, the system
 * text and the app id, which the tests change while the handler is alive.
 */
#include "games/gorvix/ads/AdsHandler.h"
#include "games/gorvix/beans/ActionsHandler.h"
#include "games/gorvix/data/GorvixData.h"
#include "mobile/events/ActionEvent.h"
#include "mobile/util/Device.h"
#include "mobile/util/FlurryStats.h"
#include "support/doubles/FakeVideoAdNetwork.h"
#include "support/GameDataTestBed.h"

#include <gtest/gtest.h>

using gorvix::ActionsHandler;
using nlohmann::json;

namespace {

class ActionsTest : public ::testing::Test {
protected:
    testsupport::GameDataTestBed bed;
    platform::Settings settings{json::parse(R"({
        "flavour": "android",
        "system": {"appId": "com.example.free"},
        "stores": {"itunesLink": "https://apps.test/id", "androidDetailsLink": "https://play.test/?id=",
                   "amazonAppLink": "https://amazon.test/app?p=", "amazonWebLink": "https://amazon.test/p/",
                   "bnWebLink": "https://bn.test/w/", "nookLinkManagerLink": "https://nook.test/l/",
                   "iosFreeStoreId": "111", "iosPaidStoreId": "222", "paidAppId": "com.example.full",
                   "amazonAppProductId": "AMZ", "amazonWebProductId": "AMZW", "bnWebProductId": "BN",
                   "nookLinkManagerId": "NK"}})")};
    // The handler works on `data` and `settings`, so it is declared after them and destroyed
    // before them.
    std::unique_ptr<gorvix::GorvixData> data;
    std::unique_ptr<ActionsHandler> handler;
    std::vector<std::string> opened;
    int moreGames = 0;
    std::vector<std::optional<std::string>> rewards;

    void SetUp() override {
        // Ads and analytics are static and would otherwise carry clients over from an earlier
        // test.
        gorvix::AdsHandler::reset();
        mobile::FlurryStats::reset();
        data = std::make_unique<gorvix::GorvixData>(*bed.stores, bed.shared,
                                                    json::parse(R"({"chapters": []})"));
        data->postConstruct();
        ActionsHandler::Targets targets;
        targets.openUrl = [this](const std::string& url) { opened.push_back(url); };
        targets.openMoreGamesPopup = [this] { ++moreGames; };
        // A missing install date is recorded as an empty optional, so a request without a date
        // still adds an entry.
        targets.pushRewards = [this](std::optional<std::string> d) { rewards.push_back(d); };
        handler = std::make_unique<ActionsHandler>(*data, *bed.stores, settings, targets);
        // The handler has to listen on the same dispatcher that `send` uses, or the events would
        // reach nobody.
        handler->bindHandlers(bed.shared);
    }
    void TearDown() override {
        mobile::Device::reset();
        gorvix::AdsHandler::reset();
    }
    void send(const char* action) { bed.shared.dispatchEvent(mobile::ActionEvent(action)); }
};

} // namespace

TEST_F(ActionsTest, RatingAndBuyLinksByFlavourAndSystem) {
    struct Case {
        const char* flavour;
        const char* system;
        std::optional<std::string> rate;
        // An empty optional means there is no link for this system; an empty string is the answer
        // for an unknown flavour on Android. The table keeps the two apart.
        std::optional<std::string> buy;
    };
    const std::vector<Case> cases = {
        {"kindle", "AND 33", "https://amazon.test/app?p=AMZ", "https://amazon.test/p/AMZW"},
        {"nook", "AND 33", "https://nook.test/l/NK", "https://bn.test/w/BN"},
        {"android", "IOS 17", "https://apps.test/id111", "https://apps.test/id222"},
        {"android", "AND 33", "https://play.test/?id=com.example.free",
         "https://play.test/?id=com.example.full"},
        {"android", "LNX 6", std::nullopt, std::nullopt},
        {"kindle", "LNX 6", "https://amazon.test/app?p=AMZ", std::nullopt},
        {"other", "AND 33", "https://play.test/?id=com.example.free", ""},
    };
    for (const auto& c : cases) {
        settings.set("flavour", c.flavour);
        mobile::Device::setVersionText(c.system);
        EXPECT_EQ(handler->ratingLink(), c.rate) << c.flavour << " " << c.system;
        EXPECT_EQ(handler->buyLink(), c.buy) << c.flavour << " " << c.system;
    }
    settings.set("flavour", "android");
    // The app id now equals `paidAppId`, so rating moves from 111 to 222. The handler was built
    // before this change, so it has to read the settings at the time of the call.
    settings.set("system.appId", "com.example.full");
    mobile::Device::setVersionText("IOS 17");
    EXPECT_EQ(handler->ratingLink(), "https://apps.test/id222") << "the paid edition rates itself";
}

TEST_F(ActionsTest, RateNowOpensTheLinkOrTheMoreGamesPopup) {
    mobile::Device::setVersionText("AND 33");
    send(mobile::ActionEvent::RATE_APP_NOW);
    EXPECT_EQ(opened, (std::vector<std::string>{"https://play.test/?id=com.example.free"}));
    // No rating link exists for this system, so the request ends in the popup and `opened` keeps
    // its one entry.
    mobile::Device::setVersionText("LNX 6");
    send(mobile::ActionEvent::RATE_APP_NOW);
    EXPECT_EQ(moreGames, 1);
    EXPECT_EQ(opened.size(), 1u);
    settings.set("flavour", "other");
    mobile::Device::setVersionText("AND 33");
    send(mobile::ActionEvent::BUY_FULL_VERSION);
    EXPECT_EQ(opened.size(), 1u) << "an unknown flavour on Android opens nothing";
    send(mobile::ActionEvent::MORE_GAMES);
    // The count goes from 1 to 2 with this event, which also shows that the buy request before it
    // did not fall back to the popup.
    EXPECT_EQ(moreGames, 2);
}

TEST_F(ActionsTest, RewardsGetTheInstallDateOnlyOnAndroid) {
    // The date is in the store before the first request, so the missing value on iOS comes from
    // the system and not from an empty store.
    bed.store().set("installDate", "1800000000000");
    mobile::Device::setVersionText("IOS 17");
    send(mobile::ActionEvent::GET_REWARD);
    mobile::Device::setVersionText("AND 33");
    send(mobile::ActionEvent::GET_REWARD);
    bed.store().remove("installDate");
    send(mobile::ActionEvent::GET_REWARD);
    ASSERT_EQ(rewards.size(), 3u);
    EXPECT_EQ(rewards[0], std::nullopt);
    EXPECT_EQ(rewards[1], "1800000000000");
    EXPECT_EQ(rewards[2], std::nullopt);
}

TEST_F(ActionsTest, MusicSettingSwitchesTheAdsSound) {
    platform::FakeVideoAdNetwork video;
    video.setCreatable(true);
    // The fake network has to be in place before the event below starts the ads, because its
    // client is created then.
    gorvix::AdsHandler::configure(&settings, &video);
    send(mobile::ActionEvent::INIT_INCENTIVES);
    ASSERT_TRUE(video.client());
    data->setMusic(false);
    data->setMusic(true);
    // The list holds one entry for each change of the setting, in order, and nothing from the
    // start itself.
    EXPECT_EQ(video.client()->soundSwitches(), (std::vector<bool>{false, true}));
}
