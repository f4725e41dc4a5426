/*
 * Checks what each QVEvents operation leaves in three places: the debug log, the analytics client
 * and the session records of the remote service. The fixture catches all three with a log sink, a
 * fake client and a fake transport. The client has to be set before FlurryStats::init, and
 * analytics and the service can be started separately, so a test can look at one without the
 * other. FlurryStats, BaseRemoteService and the log are global, so they are reset around each
 * test.
 */
#include "mobile/QVAppNetwork/BaseRemoteService.h"
#include "mobile/QVAppNetwork/initQVNetwork.h"
#include "mobile/util/FlurryStats.h"
#include "mobile/util/QVEvents.h"
#include "platform/core/Log.h"
#include "platform/native/FakeAnalyticsClient.h"
#include "support/FakeJSONRpcTransport.h"

#include <gtest/gtest.h>

using mobile::BaseRemoteService;
using mobile::FlurryStats;
using mobile::QVEvents;
using nlohmann::json;

namespace {

class QVEventsTest : public ::testing::Test {
protected:
    platform::FakeAnalyticsClient client;
    std::vector<std::string> lines;
    // Declared before the scheduler, which is built on it.
    platform::ManualClock clock{0};
    platform::Scheduler scheduler{clock};
    FakeJSONRpcTransport transport;

    void SetUp() override {
        FlurryStats::reset();
        BaseRemoteService::reset();
        // The sink holds this fixture's address, so TearDown has to take it out before the fixture
        // is gone.
        platform::Log::setSink(
            [this](platform::Log::Level, const std::string& line) { lines.push_back(line); });
    }
    void TearDown() override {
        FlurryStats::reset();
        BaseRemoteService::reset();
        platform::Log::setSink({});
    }
    // Starts the statistics side with its init already answered, so records stay in the
    // session while their log is in flight.
    void startStats() {
        // Transport and environment go in before initApp, which already posts its first request
        // through them.
        BaseRemoteService::setTransport(transport.transport());
        mobile::StatsEnvironment env;
        env.scheduler = &scheduler;
        BaseRemoteService::setStatsEnvironment(env);
        BaseRemoteService::initApp(7, std::string("secret"), "https://stats.test/rpc");
    }
    // The records the session holds now, both those waiting and those sent but not yet answered.
    std::vector<json> records() const {
        return BaseRemoteService::stats()->currentSession().events();
    }
};

} // namespace

TEST_F(QVEventsTest, InitStartsTheClientOnceAndSendsStartApp) {
    FlurryStats::setClient(&client);
    FlurryStats::init(std::string("KEY1"));
    FlurryStats::init(std::string("KEY2"));
    // One init makes three calls on the client: a setting with 600 seconds, the start with the
    // key, and the "Start App" event. The second init adds none, and its key is ignored.
    ASSERT_EQ(client.calls().size(), 3u);
    EXPECT_EQ(client.calls()[0].seconds, 600);
    EXPECT_EQ(client.calls()[1].text, "KEY1");
    EXPECT_EQ(client.eventNames(), (std::vector<std::string>{"Start App"}));
    EXPECT_TRUE(QVEvents::FlurryState());
}

TEST_F(QVEventsTest, WithoutAKeyAnalyticsStaysOffUntilARealKeyComes) {
    FlurryStats::setClient(&client);
    // A missing key and an empty one are treated alike. Neither counts as a start, so a later init
    // with a real key still works.
    for (const auto& key : {std::optional<std::string>(), std::optional<std::string>("")}) {
        FlurryStats::init(key);
        QVEvents::click("Book");
        EXPECT_TRUE(client.calls().empty()) << "no session with an empty key";
        EXPECT_FALSE(QVEvents::FlurryState());
    }
    FlurryStats::init(std::string("KEY1"));
    ASSERT_EQ(client.calls().size(), 3u);
    EXPECT_EQ(client.calls()[1].text, "KEY1");
    EXPECT_TRUE(QVEvents::FlurryState());
}

TEST_F(QVEventsTest, WithoutASupportedClientOnlyTheDebugLineIsLeft) {
    client.setSupported(false);
    FlurryStats::setClient(&client);
    FlurryStats::init(std::string("KEY"));
    QVEvents::view("Main Menu");
    QVEvents::click("Book");
    EXPECT_TRUE(client.calls().empty());
    EXPECT_FALSE(QVEvents::FlurryState());
    // At least one line, since the view and click after it may log their own; only the first is
    // about support.
    ASSERT_GE(lines.size(), 1u);
    EXPECT_EQ(lines[0], "Flurry not supported");

    // Forgets the first start, as a second init would otherwise be ignored.
    FlurryStats::reset();
    platform::FakeAnalyticsClient broken;
    broken.setFailing(true);
    FlurryStats::setClient(&broken);
    FlurryStats::init(std::string("KEY"));
    EXPECT_FALSE(QVEvents::FlurryState()) << "a client that throws turns analytics off";
}

TEST_F(QVEventsTest, EachOperationsDebugLineEventsAndRecord) {
    FlurryStats::setClient(&client);
    FlurryStats::init(std::string("KEY"));
    startStats();
    // Answers the init request. Clearing the posts and the client's calls afterwards leaves only
    // what the operations below cause; the lines are not cleared, so the exact list further down
    // also shows that the start logged nothing.
    transport.last().reply({{"sid", "S"}});
    transport.posts.clear();
    client.clear();

    QVEvents::view("Main Menu", {{"from", "start"}});
    QVEvents::click("Book");
    // The first record goes out at once in a log; the rest wait for its reply.
    QVEvents::debug("book error");
    QVEvents::replayButton("7");
    QVEvents::hintButton("7");
    QVEvents::rateButton();
    QVEvents::levelStart("7");
    // One call with several results: one debug line, three analytics events and one service
    // record.
    QVEvents::levelEnd("7", 1200, 2, 41, false);
    QVEvents::pause("7");

    EXPECT_EQ(lines,
              (std::vector<std::string>{"View: Main Menu", "click: Book", "debug: book error",
                                        "replay: 7", "hint: 7", "rate", "level start: 7",
                                        "level end: 7, t = 41 seconds", "pause: 7"}));
    // Nine operations give eleven events, because the level end sends its completion, stars and
    // score separately. That puts the completion at index 7.
    EXPECT_EQ(client.eventNames(),
              (std::vector<std::string>{
                  "View: Main Menu", "Click Book", "debug: book error", "Replay Button Event",
                  "Hint Event", "Rate Button Event", "Level Started Event", "Level Completed Event",
                  "Stars Count Event", "Total Score Event", "Pause Scene Count Event"}));
    EXPECT_EQ(client.calls()[0].params, (json{{"from", "start"}}));
    EXPECT_EQ(client.calls()[7].params,
              (json{{"level", "7"}, {"score", 1200}, {"stars", 2}, {"time", 41}}));

    ASSERT_EQ(transport.posts.size(), 1u);
    auto sent = transport.posts[0].params()["events"];
    ASSERT_EQ(sent.size(), 1u) << "view adds no record";
    EXPECT_EQ(sent[0]["str_params"], (json{"Click Book"}));
    // Sent records stay in the session until their reply comes.
    auto held = records();
    // Nine operations less the view make 8 records, in the order of the calls.
    ASSERT_EQ(held.size(), 8u);
    EXPECT_EQ(held[0]["str_params"], (json{"Click Book"}));
    EXPECT_EQ(held[1]["str_params"], (json{"debug: ", "book error"}));
    EXPECT_EQ(held[2]["str_params"], (json{"Replay Button Event", "7"}));
    EXPECT_EQ(held[4]["str_params"], (json{"Rate Button Event"}));
    EXPECT_EQ(held[5]["event"], "start_level");
    EXPECT_EQ(held[6]["event"], "finish_level");
    // The service gets two numbers by position, score first, where the analytics event has named
    // values.
    EXPECT_EQ(held[6]["int_params"], (json{1200, 66}));
    EXPECT_EQ(held[7]["str_params"], (json{"Pause Scene Count Event", "7"}));
}

TEST_F(QVEventsTest, InitQVNetworkStartsAnalyticsBeforeTheService) {
    FlurryStats::setClient(&client);
    // Set before initQVNetwork, so that the service it starts talks to the fake.
    BaseRemoteService::setTransport(transport.transport());
    mobile::initQVNetwork(7, std::string("secret"), std::string("KEY"),
                          std::string("https://stats.test/rpc"));
    EXPECT_TRUE(QVEvents::FlurryState());
    EXPECT_EQ(client.calls()[1].text, "KEY");
    EXPECT_EQ(BaseRemoteService::appId(), 7);
}
