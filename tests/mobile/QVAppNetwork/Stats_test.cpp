/*
 * Runs the statistics client against a fake transport, a clock set by hand and a string in place
 * of its file, then reads the posted JSON-RPC calls and the written file. The tests follow one
 * path: the init call obtains a session id, activities add records, log calls carry them off, and
 * the replies decide which records go and which stay. What is left in the file is what the next
 * start reads back and delivers in its own init. The service is reached through static functions,
 * so its state must be reset around each test. Tests that answer calls late, wrongly or not at all
 * fix the rules on losing or repeating records.
 */
#include "mobile/QVAppNetwork/BaseRemoteService.h"
#include "mobile/QVAppNetwork/QVStats.h"
#include "mobile/QVAppNetwork/Stats.h"
#include "platform/core/Log.h"
#include "platform/core/Scheduler.h"
#include "support/FakeJSONRpcTransport.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

using mobile::BaseRemoteService;
using mobile::QVStats;
using mobile::Stats;
using nlohmann::json;

namespace {

// Holds all that the service borrows through the environment: clock, scheduler, file text and
// dispatchers. The lambdas made in start() capture this object, so the service must be reset
// before the fixture goes away.
class StatsTest : public ::testing::Test {
protected:
    platform::ManualClock clock{0};
    platform::Scheduler scheduler{clock};
    FakeJSONRpcTransport fake;
    // Empty means that no file exists yet. Writes land here and outlive
    // BaseRemoteService::reset(), which lets a test call start() twice and have the second run
    // read what the first one wrote.
    std::optional<std::string> file;
    int writes = 0;
    platform::EventDispatcher app;
    platform::EventDispatcher stage;
    int backgrounds = 0;

    // The service is static state shared by the whole test program, so it is cleared before a test
    // as well as after it. A test elsewhere that left it running cannot then change the result
    // here.
    void SetUp() override { BaseRemoteService::reset(); }
    void TearDown() override { BaseRemoteService::reset(); }

    // Transport and environment go in before initApp, because initApp itself reads the file and
    // posts the init call; the tests look at fake.posts directly after start(). A test that needs
    // a stored file must set it before this call.
    void start() {
        BaseRemoteService::setTransport(fake.transport());
        mobile::StatsEnvironment env;
        env.scheduler = &scheduler;
        env.readFile = [this] { return file; };
        env.writeFile = [this](const std::string& text) {
            file = text;
            ++writes;
            return true;
        };
        env.deviceInfo = [] { return json{{"model", "desk"}}; };
        env.appEvents = &app;
        env.inputEvents = &stage;
        env.backgroundApp = [this] { ++backgrounds; };
        BaseRemoteService::setStatsEnvironment(env);
        BaseRemoteService::initApp(7, std::string("secret"), "https://stats.test/rpc");
    }
    Stats& stats() { return *BaseRemoteService::stats(); }
    // The clock counts milliseconds, while the times in the records and in the file are seconds.
    // atSeconds(61) sets 61000 and a record made then has time 61. It only sets the clock and does
    // not run the scheduler.
    void atSeconds(double s) { clock.set(s * 1000); }
    json fileJson() const { return json::parse(*file); }
    // The signature covers the parameters without the signature itself, so hmac3 is taken out of a
    // copy before the text is built and hashed again with the same secret that start() passed in.
    void expectSigned(const json& params) {
        json unsignedParams = params;
        unsignedParams.erase("hmac3");
        EXPECT_EQ(params["hmac3"], BaseRemoteService::hmacMd5Hex(
                                       "secret", BaseRemoteService::makeString(unsignedParams)));
    }
};

} // namespace

// A session lasts as long as activities are at most 600 s apart. The action at 600 comes exactly
// 600 s after the start and stays in S1; the one at 1201 comes 601 s after that and opens a new
// session.
TEST_F(StatsTest, FirstInitIsAStartAndALaterSessionsInitIsAResume) {
    start();
    ASSERT_EQ(fake.posts.size(), 1u);
    auto init = fake.last().params();
    EXPECT_EQ(fake.last().method(), "Stats.init");
    EXPECT_EQ(init["type"], "start");
    EXPECT_EQ(init["appId"], 7);
    EXPECT_EQ(init["device_info"], (json{{"model", "desk"}}));
    // With no file there is neither an old session nor an offline count to deliver, so both keys
    // are left out and not sent as empty values.
    EXPECT_FALSE(init.contains("old_sid"));
    EXPECT_FALSE(init.contains("offline"));
    expectSigned(init);
    fake.last().reply({{"sid", "S1"}});
    EXPECT_EQ(stats().currentSession().sid(), "S1");
    // The id reaches the file on the reply itself, with no scheduler step in between, and under
    // "old": that is where the next start looks for the session to deliver.
    EXPECT_EQ(fileJson()["old"]["sid"], "S1");

    atSeconds(600);
    QVStats::action("Click Play");
    EXPECT_EQ(stats().currentSession().sid(), "S1") << "600 s after the last activity stays";
    ASSERT_EQ(fake.last().method(), "Stats.log");
    // Ends the log call. Without an answer it would still be in flight at 1201.
    fake.last().reply(nullptr);
    atSeconds(1201);
    QVStats::action("Click Play");
    EXPECT_FALSE(stats().currentSession().sid()) << "601 s later a new session opens";
    EXPECT_EQ(fake.last().method(), "Stats.init");
    EXPECT_EQ(fake.last().params()["type"], "resume");
    EXPECT_EQ(fake.last().params()["old_sid"], "S1");
}

// The session holds at most 100 records. Actions 1 to 99 are stored as they are, the 100th is
// replaced by an overflow record with its time, and the 101st leaves no trace, so index 98 is a99
// and index 99 is the overflow at 100.
TEST_F(StatsTest, RecordsBeyondTheLimitBecomeOneOverflowThenAreDropped) {
    start(); // the init stays in flight, so records pile up unsent
    for (int i = 1; i <= 101; ++i) {
        atSeconds(i);
        QVStats::action("a" + std::to_string(i));
    }
    const auto& events = stats().currentSession().events();
    ASSERT_EQ(events.size(), 100u);
    EXPECT_EQ(events[98], (json{{"event", "action"}, {"str_params", {"a99"}}, {"time", 99}}));
    EXPECT_EQ(events[99], (json{{"event", "overflow"}, {"time", 100}}));
}

// The time record is added behind the event that caused the log, and carries the session's length
// so far, 61 s, both as its parameter and as its own time.
TEST_F(StatsTest, LogCarriesATimeRecordWhenDueAndRepliesPurgeWhatWasSent) {
    start();
    fake.last().reply({{"sid", "S1"}});
    atSeconds(61);
    QVStats::startLevel("level_07");
    ASSERT_EQ(fake.last().method(), "Stats.log");
    auto log = fake.last().params();
    EXPECT_EQ(log["sid"], "S1");
    ASSERT_EQ(log["events"].size(), 2u);
    EXPECT_EQ(log["events"][0]["event"], "start_level");
    EXPECT_EQ(log["events"][1], (json{{"event", "time"}, {"int_params", {61}}, {"time", 61}}));
    expectSigned(log);

    // The first log has not been answered yet, so this record waits in the session and causes no
    // second call.
    atSeconds(62);
    QVStats::action("while in flight");
    // Taken after the new action, so the last post is still the unanswered log and any further
    // post must come from its reply.
    size_t postsBefore = fake.posts.size();
    // An error reply ends the log all the same: the sent records go, the new one stays and
    // is sent next.
    const auto& inFlight = fake.posts[postsBefore - 1];
    // The answer is written out by hand because it must be an error envelope. It repeats the id of
    // the call, which is how a reply is matched to its request.
    inFlight.callbacks.complete(
        json{{"jsonrpc", "2.0"}, {"id", inFlight.id()}, {"error", {{"code", 5}}}}.dump());
    ASSERT_EQ(fake.posts.size(), postsBefore + 1);
    auto next = fake.last().params();
    // Just the waiting action is sent: the two records of the first log are gone, and one second
    // later no new time record is due.
    ASSERT_EQ(next["events"].size(), 1u);
    EXPECT_EQ(next["events"][0]["str_params"][0], "while in flight");
}

// The unfinished "curr" session of 40 s is added to the stored counters: the count is 2 + 1 = 3,
// the total 100 + 40 = 140, the shortest stays 30 and the longest stays 70. The call lists them in
// the order count, total, shortest, longest, which differs from the order of the keys in the file.
TEST_F(StatsTest, OfflineCountersFromTheFileGoInTheFirstInit) {
    file =
        R"({"curr": {"time": 40}, "offline": {"offs": 2, "offsL": 100, "offsM": 70, "offsm": 30}})";
    start();
    auto init = fake.posts[0].params();
    EXPECT_EQ(init["offline"],
              (json{{"event", "offline"}, {"int_params", {3, 140, 30, 70}}, {"time", 0}}));
}

// Both stored records are sent in their order, followed by a time record made from the session's
// "time" of 300, so two records in the file become three in the call.
TEST_F(StatsTest, AnOldSessionInTheFileIsDeliveredWithItsTime) {
    file = R"({"old": {"sid": "OLD", "time": 300, "events": [{"event": "action", "time": 3},
              {"event": "start_level", "time": 9}]}})";
    start();
    auto init = fake.posts[0].params();
    EXPECT_EQ(init["old_sid"], "OLD");
    ASSERT_EQ(init["old_events"].size(), 3u);
    EXPECT_EQ(init["old_events"][1]["event"], "start_level");
    EXPECT_EQ(init["old_events"][2],
              (json{{"event", "time"}, {"int_params", {300}}, {"time", 300}}));
}

// A reply without an id delivers nothing for certain, so what the init carried must survive it.
// The 12 s of "curr" make one offline session whose total, longest and shortest are all 12.
TEST_F(StatsTest, InitWithoutSidKeepsTheOldSessionAndGivesTheCountersBack) {
    file = R"({"old": {"sid": "OLD", "time": 5, "events": []}, "curr": {"time": 12}})";
    start();
    // This is read before any reply, so the counters are already in the file while the init is in
    // flight, and a process that ends now does not lose them.
    EXPECT_EQ(fileJson()["offline"]["offs"], 1) << "counters carried by the init are written";
    fake.last().reply(json::object());
    EXPECT_EQ(stats().state(), Stats::STATE_NONE);
    ASSERT_NE(stats().oldSession(), nullptr);
    scheduler.runDue();
    // Moves on 60 s to reach the timed write, so the file shows the state after the reply. The
    // count is still 1: giving the counters back does not add them a second time.
    stepFor(scheduler, clock, 60'000);
    auto written = fileJson();
    EXPECT_EQ(written["old"]["sid"], "OLD");
    EXPECT_EQ(written["offline"], (json{{"offs", 1}, {"offsL", 12}, {"offsM", 12}, {"offsm", 12}}));
}

TEST_F(StatsTest, ADamagedFileKeepsItsValidPartsAndSendsNothingInvalid) {
    std::ifstream in(std::string(GORVIX_FIXTURES) + "/net/qvappstats-damaged.qvs");
    file = std::string(std::istreambuf_iterator<char>(in), {});
    // A fixture that cannot be opened reads as an empty string, so this stops the test before it
    // goes on with no data.
    ASSERT_FALSE(file->empty());
    std::vector<std::string> logged;
    // The sink refers to a local vector, so it must be taken out again before the test returns.
    // Log::reset() right after start() also limits the lines to those written while the file is
    // read and the init is sent.
    platform::Log::setSink(
        [&](platform::Log::Level, const std::string& m) { logged.push_back(m); });
    start();
    platform::Log::reset();
    auto init = fake.posts[0].params();
    // The count of 2 is kept; the huge, negative and fractional counters are dropped, and the
    // unreadable "curr" still counts as one more offline session.
    EXPECT_EQ(init["offline"]["int_params"], (json{3, 0, 0, 0}));
    EXPECT_EQ(init["old_sid"], "OLD");
    EXPECT_EQ(init["old_events"],
              json::parse(R"([{"event": "action", "str_params": ["Click Play"], "time": 3},
                  {"event": "finish_level", "str_params": ["level_02"], "int_params": [120, 66],
                   "time": 8},
                  {"event": "time", "int_params": [40], "time": 40},
                  {"event": "time", "int_params": [0], "time": 0}])"));
    expectSigned(init);
    EXPECT_GE(logged.size(), 12u) << "every dropped value is logged";
    // Level names come from the stored records, so finding one in a log line would mean that a
    // dropped value was printed and not just reported.
    for (const auto& line : logged)
        EXPECT_EQ(line.find("level_0"), std::string::npos) << "no content in the log: " << line;
}

// The order matters: the timed write stores the record while its log is unanswered, then the reply
// confirms it. The file must lose the record without another timed write, or the next start would
// deliver it twice.
TEST_F(StatsTest, ARestartRightAfterAConfirmedDeliverySendsNoRecordAgain) {
    start();
    fake.last().reply({{"sid", "S1"}});
    atSeconds(2);
    QVStats::action("Click Play");
    ASSERT_EQ(fake.last().method(), "Stats.log");
    stepFor(scheduler, clock, 60'000); // the timed write, while the log is in flight
    ASSERT_EQ(fileJson()["old"]["events"].size(), 1u);
    fake.last().reply(true);
    // The process ends before the next timed write.
    BaseRemoteService::reset();
    // The fake keeps the posts of the first run, so they are cleared to make posts[0] the init of
    // the second one.
    fake.posts.clear();
    start();
    auto init = fake.posts[0].params();
    EXPECT_EQ(init["old_sid"], "S1");
    // The length is 2, the time of the last activity, although the clock has moved on by another
    // 60 s since.
    EXPECT_EQ(init["old_events"], (json{{{"event", "time"}, {"int_params", {2}}, {"time", 2}}}))
        << "only the old session's length, none of its delivered records";
}

// These three failures give no JSON-RPC answer at all, so the client cannot know whether the
// records arrived and keeps them. An error reply with a proper envelope counts as an answer and
// removes them.
TEST_F(StatsTest, AnUnansweredLogKeepsItsRecordsAndWaitsForTheNextActivity) {
    start();
    fake.last().reply({{"sid", "S1"}});
    atSeconds(3);
    QVStats::action("first");
    ASSERT_EQ(fake.last().method(), "Stats.log");
    const std::vector<std::function<void(const FakeJSONRpcTransport::Post&)>> failures = {
        [](const auto& post) { post.callbacks.ioError(); },
        [](const auto& post) { post.callbacks.securityError(); },
        [](const auto& post) { post.callbacks.complete("<html>500</html>"); },
    };
    for (const auto& fail : failures) {
        size_t posts = fake.posts.size();
        fail(fake.last());
        // Sending again at once would repeat without end while the connection is down, so the
        // client goes idle and waits.
        EXPECT_EQ(fake.posts.size(), posts) << "no call straight after a failure";
        ASSERT_EQ(stats().currentSession().events().size(), 1u);
        EXPECT_EQ(stats().state(), Stats::STATE_NONE);
        // A press is an activity that adds no record of its own, so the call it causes carries
        // "first" again and nothing else. That call is the one the next round of the loop makes
        // fail.
        stage.dispatchEvent(platform::Event("mouseDown"));
        ASSERT_EQ(fake.posts.size(), posts + 1) << "the next activity sends them again";
        EXPECT_EQ(fake.last().params()["events"][0]["str_params"][0], "first");
    }
    fake.last().reply(true);
    EXPECT_TRUE(stats().currentSession().events().empty());
}

// Calls of other clients go through the same service, so their replies reach it too. The init is
// posts[0] and the other call comes after it; answering the later one must leave the state at
// STATE_INIT.
TEST_F(StatsTest, OtherClientsRepliesNeitherEndTheCallInFlightNorSendWithoutCause) {
    start();
    auto otherId = BaseRemoteService::RPCProxy().call("Ads.getAds");
    fake.posts.back().reply(1);
    EXPECT_EQ(stats().state(), Stats::STATE_INIT) << "only the init's own reply ends it";
    fake.posts[0].reply({{"sid", "S1"}});
    EXPECT_EQ(stats().state(), Stats::STATE_NONE);
    size_t posts = fake.posts.size();
    auto another = BaseRemoteService::RPCProxy().call("Ads.getAds");
    fake.posts.back().reply(1);
    // The one added post is the Ads call itself. A reply that is not the client's own must not set
    // off a log when no record waits.
    EXPECT_EQ(fake.posts.size(), posts + 1) << "idle with nothing due: no log";
    EXPECT_NE(otherId, another);
}

// The reply without an id leaves the session without one, and its log is sent all the same. At 700
// s, 699 s after "first", a new session opens, again without an id, so comparing ids cannot tell
// which session the late reply belongs to.
TEST_F(StatsTest, ALogForAnExpiredOfflineSessionDoesNotPurgeTheNextOne) {
    start();
    fake.last().reply(json::object()); // no id: the session stays offline
    atSeconds(1);
    QVStats::action("first");
    ASSERT_EQ(fake.last().method(), "Stats.log");
    // The place of the log is kept as an index, because further posts may follow before it is
    // answered.
    size_t logIndex = fake.posts.size() - 1;
    atSeconds(700);
    QVStats::action("second"); // opens a new session while the log is in flight
    atSeconds(701);
    QVStats::action("third");
    fake.posts[logIndex].reply(nullptr);
    // Both sessions have no id, yet the records of the new one were never sent.
    const auto& events = stats().currentSession().events();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0]["str_params"][0], "second");
}

// The activities at 500 and 1000 are each 500 s after the one before. Had either not counted, the
// gap would be 1000 s and the id S1 would be gone.
TEST_F(StatsTest, PressesAndBackgroundAreActivities) {
    start();
    fake.last().reply({{"sid", "S1"}});
    atSeconds(500);
    stage.dispatchEvent(platform::Event("mouseDown"));
    atSeconds(1000);
    app.dispatchEvent(platform::Event("applicationDeactivate"));
    EXPECT_EQ(backgrounds, 1);
    EXPECT_EQ(stats().currentSession().sid(), "S1") << "each activity came within 600 s";
    EXPECT_EQ(stats().currentSession().time(), 1000);
}

// Before initApp there is no Stats object, and the calls must return without creating one. A
// working transport is set so that an unwanted post would be seen. This test has no fixture and
// does its own resets.
TEST(QVStats, SilentBeforeTheServiceStarts) {
    BaseRemoteService::reset();
    FakeJSONRpcTransport fake;
    BaseRemoteService::setTransport(fake.transport());
    QVStats::action("Click Play");
    QVStats::finishLevel("level_01", 10, 33, false);
    EXPECT_EQ(BaseRemoteService::stats(), nullptr);
    EXPECT_TRUE(fake.posts.empty());
    BaseRemoteService::reset();
}
