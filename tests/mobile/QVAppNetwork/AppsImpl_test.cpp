/*
 * Exercises the promotion client with its outer edges replaced: JSON-RPC posts are recorded and
 * answered by hand, pictures are delivered or failed by the test, and time moves when the test
 * moves the clock. A list request first opens a session with a connect call; the items it brings
 * then load pictures and report displays and clicks under that session, while status and claim
 * calls go out without one. Answers arrive as events, which the fixture's listeners copy into
 * vectors. The client's state is static, so it is reset before and after each test.
 */
#include "deviceid/DeviceIdLibrary.h"
#include "mobile/QVAppNetwork/AppInfo.h"
#include "mobile/QVAppNetwork/AppsImpl.h"
#include "mobile/QVAppNetwork/BaseRemoteService.h"
#include "mobile/QVAppNetwork/QVAdTypes.h"
#include "mobile/QVAppNetwork/QVApps.h"
#include "mobile/QVAppNetwork/QVIncentives.h"
#include "mobile/QVAppNetwork/events/IOErrorEvent.h"
#include "mobile/QVAppNetwork/events/QVAppListEvent.h"
#include "mobile/QVAppNetwork/events/QVIncentivesResultEvent.h"
#include "mobile/QVAppNetwork/events/QVIncentivesStatusEvent.h"
#include "mobile/QVAppNetwork/util/DeviceInfo.h"
#include "platform/core/Log.h"
#include "platform/core/Scheduler.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Stage.h"
#include "platform/display/Texture.h"
#include "support/doubles/FakeExtensionContext.h"
#include "platform/net/IHttpClient.h"
#include "support/FakeJSONRpcTransport.h"

#include <gtest/gtest.h>

using mobile::AppsImpl;
using mobile::BaseRemoteService;
using mobile::IAppInfo;
using mobile::QVAdTypes;
using mobile::QVAppListEvent;
using mobile::QVApps;
using mobile::QVIncentives;
using mobile::QVIncentivesResultEvent;
using mobile::QVIncentivesStatusEvent;
using mobile::QVOperationResultEvent;
using nlohmann::json;

namespace {

// Picture downloads that the test answers by hand.
class FakePictureClient final : public platform::IHttpClient {
public:
    struct Request {
        platform::RequestId id;
        std::string url;
        // True until the request is delivered, failed or cancelled. Closed requests stay in the
        // list, so an index keeps naming the same request for the whole test and the size tells
        // how many fetches were ever started.
        bool open = true;
    };
    std::vector<Request> requests;

    platform::RequestId post(const std::string&, const std::string&, const std::string&) override {
        // Posts belong to the JSON-RPC transport, so one that arrives here fails the test.
        ADD_FAILURE() << "the promotion client posts through the JSON-RPC client only";
        return 0;
    }
    platform::RequestId getPicture(const std::string& url) override {
        requests.push_back({m_next, url});
        return m_next++;
    }
    bool cancel(platform::RequestId id) override {
        // A request that is already closed does not match, so cancelling it a second time, or
        // after its answer, returns false.
        for (auto& r : requests)
            if (r.id == id && r.open) {
                r.open = false;
                return true;
            }
        return false;
    }
    std::size_t inFlight() const override {
        return std::count_if(requests.begin(), requests.end(), [](auto& r) { return r.open; });
    }
    void poll() override {}

    // A picture of one colour, given as R, G, B, A bytes.
    void deliver(size_t index, int width, int height, std::array<std::uint8_t, 4> rgba) {
        auto picture = std::make_shared<platform::Picture>();
        picture->width = width;
        picture->height = height;
        // Appends four bytes for each pixel, so a 20 by 10 picture holds 800 bytes.
        for (int i = 0; i < width * height; ++i)
            picture->rgba.insert(picture->rgba.end(), rgba.begin(), rgba.end());
        // close() runs while the event is being built, so the request no longer counts as in
        // flight when the listeners run, and they may start or cancel others.
        platform::HttpEvent event(platform::HttpEvent::COMPLETE, close(index));
        event.status = 200;
        event.picture = picture;
        dispatchEvent(event);
    }
    void fail(size_t index) {
        platform::HttpEvent event(platform::HttpEvent::IO_ERROR, close(index));
        dispatchEvent(event);
    }

private:
    platform::RequestId close(size_t index) {
        // at() throws on an index that was never requested, which fails the test instead of
        // answering a request that does not exist.
        requests.at(index).open = false;
        return requests.at(index).id;
    }
    // Starts at 1, so the 0 that post() returns cannot be mistaken for a picture request.
    platform::RequestId m_next = 1;
};

// The defaults here, such as type 0 and application 31, are what the tests expect to find again in
// the items and in their display reports.
json listElement(const std::string& id, const std::string& onclick = "https://apps.test/a") {
    return {{"id", id},
            {"picture_url", "https://pics.test/" + id + ".png"},
            {"onclick_url", onclick},
            {"ad_type", 0},
            {"app_id", 31},
            {"width", 120},
            {"height", 90}};
}

// Holds the doubles, the recorded answers and the items taken from lists. The static client keeps
// plain pointers to several of these members, so TearDown() has to reset it before they are
// destroyed.
class AppsImplTest : public ::testing::Test {
protected:
    platform::ManualClock clock{0};
    platform::Scheduler scheduler{clock};
    FakeJSONRpcTransport rpc;
    FakePictureClient pictures;
    // A fixed value in place of chance, so what the device record draws from it is the same in
    // each run.
    platform::ScriptedRandom random{{0.5}};
    platform::ExtensionRegistry registry;
    platform::Stage stage{800, 480};
    std::vector<std::string> opened;
    std::vector<std::string> storePages;

    // Items are moved here out of the list event. A slot turns null once its item is handed to the
    // stage, so the other indexes stay as they were.
    std::vector<std::unique_ptr<IAppInfo>> apps;
    // The answer structs copy the fields out of an event, because the event itself is gone once
    // the dispatch returns.
    struct ListAnswer {
        size_t apps;
        int errCode;
        std::string errMessage;
        json data;
    };
    std::vector<ListAnswer> lists;
    struct StatusAnswer {
        int status;
        json reward;
        int errCode;
        std::string errMessage;
        json data;
    };
    std::vector<StatusAnswer> statuses;
    struct ClaimAnswer {
        int result;
        int errCode;
        std::string errMessage;
        json data;
        int statusAtDispatch;
    };
    std::vector<ClaimAnswer> claims;
    std::vector<platform::ScopedListener> listeners;

    void SetUp() override {
        // Clears whatever static state an earlier test may have left, before anything is
        // configured.
        resetAll();
        deviceid::DeviceIdLibrary::setRegistry(&registry);
        mobile::DeviceInfo::Environment env;
        env.versionText = "AND 13";
        env.xRes = 480;
        env.yRes = 800;
        env.language = "en";
        env.dpi = 240;
        env.appVersion = "1.0.0";
        env.random = &random;
        mobile::DeviceInfo::configure(env);
        BaseRemoteService::setTransport(rpc.transport());
        BaseRemoteService::initApp(7, std::string("secret"), "https://promo.test/rpc");
        // Picture loading, opening addresses and opening store pages all go to the fixture, so a
        // click in a test leaves an entry in a vector and starts no browser.
        mobile::AppsCollaborators c;
        c.pictures = &pictures;
        c.openUrl = [this](const std::string& url) { opened.push_back(url); };
        c.openStore = [this](const std::string& ean) { storePages.push_back(ean); };
        c.scheduler = &scheduler;
        c.clock = &clock;
        QVApps::configure(c);
        listen();
    }
    void TearDown() override {
        // Listeners and items go first, while the dispatchers and the picture client are still in
        // place: destroying an item cancels the picture request it has open.
        listeners.clear();
        apps.clear();
        resetAll();
    }
    static void resetAll() {
        QVApps::reset();
        BaseRemoteService::reset();
        mobile::DeviceInfo::reset();
        deviceid::DeviceIdLibrary::reset();
    }
    // Kept apart from SetUp() because tests that reset the client halfway register again. They
    // clear the listeners first, or an answer could be recorded twice.
    void listen() {
        listeners.emplace_back(QVApps::dispatcher(), QVAppListEvent::APP_LIST,
                               [this](platform::Event& e) {
                                   auto& list = static_cast<QVAppListEvent&>(e);
                                   // The size is read before takeApps() moves the items out of the
                                   // event; afterwards it would no longer tell how many came.
                                   lists.push_back({list.apps().size(), list.errCode(),
                                                    list.errMessage(), list.data()});
                                   for (auto& app : list.takeApps())
                                       apps.push_back(std::move(app));
                               });
        listeners.emplace_back(
            QVIncentives::dispatcher(), QVIncentivesStatusEvent::INCENTIVES_STATUS,
            [this](platform::Event& e) {
                auto& s = static_cast<QVIncentivesStatusEvent&>(e);
                statuses.push_back({s.status(), s.reward(), s.errCode(), s.errMessage(), s.data()});
            });
        listeners.emplace_back(
            QVIncentives::dispatcher(), QVIncentivesResultEvent::INCENTIVES_RESULT,
            [this](platform::Event& e) {
                auto& r = static_cast<QVIncentivesResultEvent&>(e);
                claims.push_back({r.result(), r.errCode(), r.errMessage(), r.data(), -1});
            });
    }

    static void replyError(const FakeJSONRpcTransport::Post& post, int code,
                           const std::string& message) {
        // Repeats the id of the request it answers, since a JSON-RPC reply is matched to its call
        // by that id.
        post.callbacks.complete(json{{"jsonrpc", "2.0"},
                                     {"id", post.id()},
                                     {"error", {{"code", code}, {"message", message}}}}
                                    .dump());
    }
    static void expectSigned(const json& params) {
        // The signature covers every parameter but itself, so it is taken out of a copy and the
        // rest is signed again. A parameter added after signing, or left out of it, makes the two
        // values differ.
        json unsignedParams = params;
        unsignedParams.erase("hmac3");
        EXPECT_EQ(params["hmac3"], BaseRemoteService::hmacMd5Hex(
                                       "secret", BaseRemoteService::makeString(unsignedParams)));
    }
    // The pointers lead into rpc.posts, so a test asks again after further calls and does not rely
    // on an older result.
    std::vector<const FakeJSONRpcTransport::Post*> postsOf(const std::string& method) const {
        std::vector<const FakeJSONRpcTransport::Post*> out;
        for (auto& p : rpc.posts)
            if (p.method() == method)
                out.push_back(&p);
        return out;
    }

    // Connecting has no call of its own: the list request starts it and waits. Once the reply is
    // in, that list request goes out, so callers find it unanswered as the last post.
    void connect(const json& reply = {{"sid", "C1"}, {"un", 100}}) {
        QVApps::getAds(QVAdTypes::TopPage, 4);
        ASSERT_EQ(rpc.last().method(), "Ads.kelmoConnect");
        rpc.last().reply(reply);
    }
    // Connects and takes a list of these elements; the items are in `apps`.
    void takeList(const json& elements) {
        connect();
        ASSERT_EQ(rpc.last().method(), "Ads.getAds");
        // Answers the list request that connect() left open; the listener has filled `apps` by the
        // time this returns.
        rpc.last().reply(elements);
        ASSERT_EQ(apps.size(), elements.size());
    }
    mobile::AppInfo& item(size_t i) { return static_cast<mobile::AppInfo&>(*apps.at(i)); }
    // Puts a loaded item on the stage at the top-left corner.
    mobile::AppInfo* showLoaded(size_t i) {
        apps.at(i)->load();
        // Answers the newest request, so the item must not have been loaded before. The picture is
        // 20 by 10, which lets the default click at (5, 5) hit it.
        pictures.deliver(pictures.requests.size() - 1, 20, 10, {1, 2, 3, 255});
        return stage.addChild(
            std::unique_ptr<mobile::AppInfo>(static_cast<mobile::AppInfo*>(apps.at(i).release())));
    }
    void click(double x = 5, double y = 5) {
        stage.touchBegin(0, x, y);
        stage.touchEnd(0, x, y);
    }
};

} // namespace

// Three requests made before there is a session cause one connect call, and after its reply one
// list call. That call carries the values of the third request: count 5, size 300 by 70 and its
// user data. The first two get no answer at all.
TEST_F(AppsImplTest, RequestsBeforeTheSessionCollapseIntoTheNewest) {
    QVApps::getAds(QVAdTypes::TopPage, 2, 100, 50, json{{"n", 1}});
    QVApps::getAds(QVAdTypes::FullPage, 3, 200, 60, json{{"n", 2}});
    QVApps::getAds(QVAdTypes::TopPage, 5, 300, 70, json{{"n", 3}});
    ASSERT_EQ(rpc.posts.size(), 1u);
    json connectParams = rpc.last().params();
    EXPECT_EQ(rpc.last().method(), "Ads.kelmoConnect");
    EXPECT_EQ(connectParams["appId"], 7);
    EXPECT_EQ(connectParams["device_info"], mobile::DeviceInfo::getInfoObject());
    expectSigned(connectParams);

    rpc.last().reply({{"sid", "C1"}, {"un", 100}});
    ASSERT_EQ(rpc.posts.size(), 2u);
    json list = rpc.last().params();
    EXPECT_EQ(rpc.last().method(), "Ads.getAds");
    EXPECT_EQ(list["count"], 5);
    EXPECT_EQ(list["ad_type"], QVAdTypes::TopPage);
    // Height sits in the upper 16 bits and width in the lower: 70 * 65536 + 300 = 4587820.
    EXPECT_EQ(list["ad_size"], (70u << 16) | 300u);
    EXPECT_EQ(list["sessionId"], "C1");
    expectSigned(list);

    // The second element mixes its types on purpose: a number as id, a text as ad type and a
    // fraction type as application id. The item must still come out with "13", 1 and 32.
    rpc.last().reply(json::array({listElement("12"),
                                  {{"id", 13},
                                   {"picture_url", "https://pics.test/13.png"},
                                   {"onclick_url", "https://apps.test/b"},
                                   {"ad_type", "1"},
                                   {"app_id", 32.0},
                                   {"width", 64},
                                   {"height", 48}}}));
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_EQ(lists[0].errCode, QVOperationResultEvent::ERR_NOERR);
    EXPECT_EQ(lists[0].errMessage, "");
    EXPECT_EQ(lists[0].data, (json{{"n", 3}}));
    ASSERT_EQ(apps.size(), 2u);
    EXPECT_EQ(item(0).id(), "12");
    EXPECT_EQ(item(0).app_id(), 31);
    EXPECT_EQ(item(0).imageWidth(), 120);
    EXPECT_EQ(item(0).imageHeight(), 90);
    EXPECT_EQ(item(1).id(), "13") << "a numeric id is taken as text";
    EXPECT_EQ(item(1).type(), 1);
    EXPECT_EQ(item(1).app_id(), 32);
    EXPECT_EQ(item(1).onclick_url(), "https://apps.test/b");
    EXPECT_FALSE(item(1).isLoaded());
}

TEST_F(AppsImplTest, PictureSizeZeroMeansTheScreensSideFromTheDeviceRecord) {
    connect();
    struct Case {
        unsigned width, height;
        std::uint32_t adSize;
    };
    // The device record says 480 by 800, and 800 * 65536 + 480 = 52429280, so zero sizes give the
    // same as naming the screen. Each side is replaced on its own: width 100 with height 0 gives
    // 100 by 800. A width beyond 16 bits must not spill into the height: 0x1FFFF goes out as
    // 0xFFFF.
    for (Case c : {Case{0, 0, 52'429'280u}, Case{480, 800, 52'429'280u},
                   Case{100, 0, (800u << 16) | 100u}, Case{0x1FFFF, 2, (2u << 16) | 0xFFFFu}}) {
        QVApps::getAds(QVAdTypes::TopPage, 1, c.width, c.height);
        EXPECT_EQ(rpc.last().params()["ad_size"], c.adSize) << c.width << "x" << c.height;
    }
}

TEST_F(AppsImplTest, AFailedConnectAnswersTheWaitingRequestAndTheNextRequestConnectsAgain) {
    QVApps::getAds(QVAdTypes::TopPage, 4, 0, 0, json{{"from", "popup"}});
    replyError(rpc.last(), -32601, "No such method");
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_EQ(lists[0].apps, 0u);
    EXPECT_EQ(lists[0].errCode, QVOperationResultEvent::ERR_INVALID_REQUEST);
    EXPECT_EQ(lists[0].errMessage, "No such method");
    EXPECT_EQ(lists[0].data, (json{{"from", "popup"}}));

    // The failure put the client back to having no session, so this request starts with a new
    // connect call and not with a list call.
    QVApps::getAds(QVAdTypes::TopPage, 4);
    ASSERT_EQ(rpc.posts.size(), 2u);
    EXPECT_EQ(rpc.last().method(), "Ads.kelmoConnect");
    rpc.last().callbacks.ioError();
    ASSERT_EQ(lists.size(), 2u);
    EXPECT_EQ(lists[1].errCode, QVOperationResultEvent::ERR_NETWORK);
    EXPECT_EQ(lists[1].errMessage, "Connection error");
    EXPECT_TRUE(lists[1].data.is_null()) << "no user data while connecting gives null";

    QVApps::getAds(QVAdTypes::TopPage, 4);
    EXPECT_EQ(rpc.last().method(), "Ads.kelmoConnect");
    EXPECT_EQ(rpc.posts.size(), 3u);
}

TEST_F(AppsImplTest, AConnectReplyWithoutASessionIdIsAFailedConnect) {
    for (const json& reply : {json{{"un", 5}}, json(), json{{"sid", nullptr}, {"un", 5}},
                              json{{"sid", ""}}, json::array({"C1"})}) {
        // Cleared for each reply, so the answer at index 0 belongs to this round. Each round also
        // depends on the one before: had a bad reply been taken as a session, the next request
        // would be a list call and the method check would fail.
        lists.clear();
        QVApps::getAds(QVAdTypes::TopPage, 4, 0, 0, json{{"try", reply.dump()}});
        ASSERT_EQ(rpc.last().method(), "Ads.kelmoConnect") << reply.dump();
        rpc.last().reply(reply);
        ASSERT_EQ(lists.size(), 1u) << reply.dump();
        EXPECT_EQ(lists[0].errCode, QVOperationResultEvent::ERR_NETWORK);
        EXPECT_FALSE(lists[0].errMessage.empty());
        EXPECT_EQ(lists[0].data, (json{{"try", reply.dump()}}));
    }
    // A numeric session id is taken as its text.
    connect({{"sid", 42}, {"un", "7"}});
    EXPECT_EQ(rpc.last().method(), "Ads.getAds");
    EXPECT_EQ(rpc.last().params()["sessionId"], "42");
}

TEST_F(AppsImplTest, ResultCodesMapToTheClientsTable) {
    struct Case {
        int rpc, client;
    };
    // The client knows three outcomes. The code -1 stands for no error, the JSON-RPC codes for a
    // request that cannot be parsed or is invalid become 1, and the rest, internal errors and the
    // server's own codes, become 2.
    for (Case c : {Case{-1, 0}, Case{-32700, 1}, Case{-32600, 1}, Case{-32601, 1}, Case{-32602, 1},
                   Case{-32603, 2}, Case{-32000, 2}, Case{1001, 2}})
        EXPECT_EQ(QVOperationResultEvent::errorCodeFor(c.rpc), c.client) << c.rpc;
}

TEST_F(AppsImplTest, OnlyTheNewestListRequestIsAnswered) {
    connect();
    // Positions are kept because both requests stay open at the same time and are answered in the
    // order the test picks.
    const size_t first = rpc.posts.size() - 1;
    QVApps::getAds(QVAdTypes::TopPage, 2, 0, 0, json{{"n", "newer"}});
    const size_t second = rpc.posts.size() - 1;
    ASSERT_NE(first, second);
    rpc.posts[first].reply(json::array({listElement("1")}));
    EXPECT_TRUE(lists.empty()) << "the older reply is ignored";
    // The newest request fails after the older one has brought an item. The answer is the failure,
    // with no items: the older reply is not kept to fall back on.
    replyError(rpc.posts[second], 1001, "Busy");
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_EQ(lists[0].errCode, QVOperationResultEvent::ERR_NETWORK);
    EXPECT_EQ(lists[0].errMessage, "Busy");
    EXPECT_EQ(lists[0].data, (json{{"n", "newer"}}));
    EXPECT_EQ(lists[0].apps, 0u);
}

TEST_F(AppsImplTest, StatusRepliesAndTheCache) {
    struct Case {
        json reply;
        int status;
        json reward;
    };
    const json fifty = {{"amount", 50}};
    // The reward decides first: without one the status is unknown, whatever `available` says. With
    // a reward, false and the values that count as false mean taken, while a missing or null
    // `available` means the reward can still be had.
    const std::vector<Case> cases = {
        {{{"reward", fifty}, {"available", false}}, QVIncentivesStatusEvent::STATUS_TAKEN, fifty},
        {{{"reward", fifty}, {"available", 0}}, QVIncentivesStatusEvent::STATUS_TAKEN, fifty},
        {{{"reward", fifty}, {"available", ""}}, QVIncentivesStatusEvent::STATUS_TAKEN, fifty},
        {{{"reward", fifty}}, QVIncentivesStatusEvent::STATUS_AVAILABLE, fifty},
        {{{"reward", fifty}, {"available", nullptr}},
         QVIncentivesStatusEvent::STATUS_AVAILABLE,
         fifty},
        {{{"reward", fifty}, {"available", true}},
         QVIncentivesStatusEvent::STATUS_AVAILABLE,
         fifty},
        {{{"available", true}}, QVIncentivesStatusEvent::STATUS_UNKNOWN, json::object()},
        {{{"reward", nullptr}}, QVIncentivesStatusEvent::STATUS_UNKNOWN, json::object()},
    };
    for (const Case& c : cases) {
        // Empties the status cache, or the reward of the previous round would answer this one
        // without a post.
        QVApps::reset();
        listeners.clear();
        listen();
        statuses.clear();
        // The transport keeps the posts of earlier rounds, so the counts below are taken relative
        // to this one.
        const size_t before = rpc.posts.size();
        QVIncentives::getIncentivesStatus(json{{"ask", 1}});
        ASSERT_EQ(rpc.posts.size(), before + 1) << c.reply.dump();
        EXPECT_EQ(rpc.last().method(), "Incentives.getRewardInfo");
        // The parameters are a plain array by position, unlike the named and signed ones of the
        // other calls.
        EXPECT_EQ(rpc.last().request()["params"], (json{7, "5000000000"}))
            << "the application and device ids, unsigned";
        rpc.last().reply(c.reply);
        ASSERT_EQ(statuses.size(), 1u);
        EXPECT_EQ(statuses[0].status, c.status) << c.reply.dump();
        EXPECT_EQ(statuses[0].reward, c.reward) << c.reply.dump();
        EXPECT_EQ(statuses[0].errCode, QVOperationResultEvent::ERR_NOERR);
        EXPECT_EQ(statuses[0].data, (json{{"ask", 1}}));

        // Asked again: from the cache at once when a reward came, else from the server.
        QVIncentives::getIncentivesStatus();
        // An unknown status is not cached, so asking again sends a second post. It is left
        // unanswered here, which is why there is still one status.
        if (c.status == QVIncentivesStatusEvent::STATUS_UNKNOWN) {
            EXPECT_EQ(rpc.posts.size(), before + 2) << c.reply.dump();
            EXPECT_EQ(statuses.size(), 1u);
        } else {
            EXPECT_EQ(rpc.posts.size(), before + 1) << c.reply.dump();
            ASSERT_EQ(statuses.size(), 2u);
            EXPECT_EQ(statuses[1].status, c.status);
            EXPECT_EQ(statuses[1].reward, c.reward);
            EXPECT_EQ(statuses[1].data, json::object()) << "no user data gives an empty object";
        }
    }
}

TEST_F(AppsImplTest, AFailedStatusCallAnswersUnknownAndLeavesTheCacheAlone) {
    QVIncentives::getIncentivesStatus(json{{"ask", 1}});
    replyError(rpc.last(), -32602, "Bad params");
    ASSERT_EQ(statuses.size(), 1u);
    EXPECT_EQ(statuses[0].status, QVIncentivesStatusEvent::STATUS_UNKNOWN);
    // A failed call gives a null reward, while a reply that merely lacks the reward gives an empty
    // object.
    EXPECT_TRUE(statuses[0].reward.is_null());
    EXPECT_EQ(statuses[0].errCode, QVOperationResultEvent::ERR_INVALID_REQUEST);
    EXPECT_EQ(statuses[0].errMessage, "Bad params");
    EXPECT_EQ(statuses[0].data, (json{{"ask", 1}}));

    // Had the failure been cached, this would be answered on the spot and the post count would
    // stay at 1.
    QVIncentives::getIncentivesStatus();
    EXPECT_EQ(rpc.last().method(), "Incentives.getRewardInfo");
    EXPECT_EQ(rpc.posts.size(), 2u);
}

TEST_F(AppsImplTest, AClaimSendsTheAccountAndASuccessfulOneMarksTheRewardTaken) {
    // Added after the fixture's own listener, and asks for the status from inside the dispatch. If
    // the cache were marked before the answer went out, no new post would follow.
    listeners.emplace_back(QVIncentives::dispatcher(), QVIncentivesResultEvent::INCENTIVES_RESULT,
                           [](platform::Event&) {
                               // The status is still as it was while the answer goes out.
                               QVIncentives::getIncentivesStatus();
                           });
    QVIncentives::getIncentivesReward("alice", "s3cret!", json{{"screen", "rewards"}});
    ASSERT_EQ(rpc.posts.size(), 1u);
    json claim = rpc.last().params();
    EXPECT_EQ(rpc.last().method(), "Incentives.getReward");
    EXPECT_EQ(claim["appId"], 7);
    EXPECT_EQ(claim["userId"], "alice");
    EXPECT_EQ(claim["deviceId"], "5000000000");
    EXPECT_EQ(claim["password"], "s3cret!");
    EXPECT_EQ(rpc.last().url, "https://promo.test/rpc");
    expectSigned(claim);

    // The reply runs the listener above before it returns, so from here on the last post is the
    // status call and no longer the claim.
    rpc.last().reply(true);
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_EQ(claims[0].result, QVIncentivesResultEvent::RESULT_SUCCESS);
    EXPECT_EQ(claims[0].errCode, QVOperationResultEvent::ERR_NOERR);
    EXPECT_EQ(claims[0].errMessage, "");
    EXPECT_EQ(claims[0].data, (json{{"screen", "rewards"}}));
    EXPECT_EQ(rpc.last().method(), "Incentives.getRewardInfo")
        << "during the answer the cache did not yet say taken";

    QVApps::reset();
    // Also drops the listener that asks for the status; left in place, it would send a post of its
    // own during the second claim.
    listeners.clear();
    listen();
    QVIncentives::getIncentivesReward("alice", "s3cret!");
    rpc.last().reply(true);
    // Taken after the claim was answered. The status below must come from what the successful
    // claim itself stored, since no status reply has been received since the reset.
    const size_t posts = rpc.posts.size();
    QVIncentives::getIncentivesStatus(json{{"after", "claim"}});
    EXPECT_EQ(rpc.posts.size(), posts) << "answered from the cache";
    ASSERT_EQ(statuses.size(), 1u);
    EXPECT_EQ(statuses[0].status, QVIncentivesStatusEvent::STATUS_TAKEN);
    EXPECT_EQ(statuses[0].data, (json{{"after", "claim"}}));
}

TEST_F(AppsImplTest, AFailedClaimCarriesTheServersMessageAndLogsNoPassword) {
    std::vector<std::string> logged;
    platform::Log::setSink(
        [&](platform::Log::Level, const std::string& line) { logged.push_back(line); });
    QVIncentives::getIncentivesReward("alice", "wrong-pass");
    replyError(rpc.last(), 1001, "Bad login");
    // The sink is global and refers to a local vector, so it is put back before the checks, one of
    // which can leave the test early.
    platform::Log::setSink({});
    for (const auto& line : logged)
        EXPECT_EQ(line.find("wrong-pass"), std::string::npos) << line;
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_EQ(claims[0].result, QVIncentivesResultEvent::RESULT_FAIL);
    EXPECT_EQ(claims[0].errCode, QVOperationResultEvent::ERR_NETWORK);
    EXPECT_EQ(claims[0].errMessage, "Bad login");
    EXPECT_EQ(claims[0].data, json::object());
    QVIncentives::getIncentivesStatus();
    EXPECT_EQ(rpc.last().method(), "Incentives.getRewardInfo") << "the status is still unknown";
}

TEST_F(AppsImplTest, StatusAndClaimInFlightTogetherAreMatchedByTheirOwnIds) {
    QVIncentives::getIncentivesStatus(json{{"k", "status"}});
    QVIncentives::getIncentivesReward("bob", "pw", json{{"k", "claim"}});
    ASSERT_EQ(rpc.posts.size(), 2u);
    // Answered in the reverse of the order sent, so matching replies by arrival would hand the
    // claim's answer to the status call.
    rpc.posts[1].reply(true);
    rpc.posts[0].reply({{"reward", {{"amount", 500}}}, {"available", true}});
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_EQ(claims[0].data, (json{{"k", "claim"}}));
    ASSERT_EQ(statuses.size(), 1u);
    EXPECT_EQ(statuses[0].data, (json{{"k", "status"}}));
    EXPECT_EQ(statuses[0].status, QVIncentivesStatusEvent::STATUS_AVAILABLE);
    EXPECT_EQ(statuses[0].reward["amount"], 500);
}

TEST_F(AppsImplTest, AnItemLoadedOffScreenReportsItsDisplayWhenFirstShownAndNeverAgain) {
    takeList(json::array({listElement("12")}));
    apps[0]->setContext("More Games");
    int loadedEvents = 0;
    apps[0]->addEventListener(IAppInfo::LOADED, [&](platform::Event&) { ++loadedEvents; });
    apps[0]->load();
    // A second load while the first is still open must not start another fetch.
    apps[0]->load();
    ASSERT_EQ(pictures.requests.size(), 1u) << "fetched once";
    EXPECT_EQ(pictures.requests[0].url, "https://pics.test/12.png");
    pictures.deliver(0, 20, 10, {0x11, 0x22, 0x33, 0xFF});
    EXPECT_TRUE(apps[0]->isLoaded());
    EXPECT_EQ(loadedEvents, 1);
    EXPECT_TRUE(postsOf("Ads.onDisplayAds").empty()) << "not on screen yet";

    auto* bitmap = dynamic_cast<platform::Bitmap*>(apps[0]->getChildAt(0));
    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ(apps[0]->numChildren(), 1);
    EXPECT_EQ(bitmap->x(), 0);
    // The picture's bytes are R, G, B, A while the texture gives the pixel as ARGB, so 11 22 33 FF
    // reads back as FF112233.
    EXPECT_EQ(bitmap->texture()->getPixel(3, 4), 0xFF112233u);
    EXPECT_EQ(apps[0]->width(), 20);

    // Two things are needed for a display report, a loaded picture and a place on the stage. The
    // picture came first here, so being added is what sends it.
    auto* shown = stage.addChild(std::move(apps[0]));
    auto displays = postsOf("Ads.onDisplayAds");
    ASSERT_EQ(displays.size(), 1u);
    json report = displays[0]->params();
    EXPECT_EQ(report["adInfo"], (json{{"id", "12"},
                                      {"ad_type", 0},
                                      {"picture_url", "https://pics.test/12.png"},
                                      {"onclick_url", "https://apps.test/a"},
                                      {"app_id", 31}}));
    EXPECT_EQ(report["sessionId"], "C1");
    EXPECT_EQ(report["uniqueNumber"], 100);
    EXPECT_EQ(report["ctx"], "More Games");
    expectSigned(report);

    // Taking the item off hands its ownership back, and the same item goes on the stage again. It
    // remembers that it has reported.
    auto again = stage.removeChild(shown);
    stage.addChild(std::move(again));
    EXPECT_EQ(postsOf("Ads.onDisplayAds").size(), 1u);
}

TEST_F(AppsImplTest, AnItemOnScreenWhenItsPictureArrivesReportsAtOnce) {
    takeList(json::array({listElement("1"), listElement("2")}));
    auto* first = stage.addChild(std::move(apps[0]));
    first->load();
    EXPECT_TRUE(postsOf("Ads.onDisplayAds").empty()) << "nothing shown before the picture";
    // The item is already on the stage, so here the arriving picture sends the report. The second
    // item takes the other order, and both paths draw from one running number that starts at the
    // 100 of the connect reply.
    pictures.deliver(0, 8, 8, {0, 0, 0, 255});
    showLoaded(1);
    auto displays = postsOf("Ads.onDisplayAds");
    ASSERT_EQ(displays.size(), 2u);
    EXPECT_EQ(displays[0]->params()["adInfo"]["id"], "1");
    EXPECT_EQ(displays[0]->params()["uniqueNumber"], 100);
    EXPECT_EQ(displays[1]->params()["uniqueNumber"], 101);
}

TEST_F(AppsImplTest, AFailedPictureIsReportedOnlyWhenAskedAndNeverFetchedAgain) {
    takeList(json::array({listElement("1"), listElement("2")}));
    std::vector<std::string> errors;
    for (auto& app : apps)
        app->addEventListener(mobile::IOErrorEvent::IO_ERROR, [&](platform::Event& e) {
            errors.push_back(static_cast<mobile::IOErrorEvent&>(e).text());
        });
    // The argument asks for an error event. Both pictures fail, but the second item was loaded
    // without it, so one error is recorded.
    apps[0]->load(true);
    apps[1]->load();
    pictures.fail(0);
    pictures.fail(1);
    EXPECT_EQ(errors, std::vector<std::string>{"Could not load application image"});
    EXPECT_FALSE(apps[0]->isLoaded());
    // A failed item stays failed: loading it again adds no third request, and showing it reports
    // nothing because it has no picture.
    apps[0]->load(true);
    EXPECT_EQ(pictures.requests.size(), 2u);
    stage.addChild(std::move(apps[0]));
    EXPECT_TRUE(postsOf("Ads.onDisplayAds").empty());
}

TEST_F(AppsImplTest, CancellingOrDestroyingAnItemDropsItsPictureRequest) {
    takeList(json::array({listElement("1")}));
    // The result is empty when a load was stopped, and holds a value when there was none to stop.
    EXPECT_TRUE(apps[0]->cancelLoading().has_value()) << "nothing to stop yet";
    apps[0]->load();
    EXPECT_EQ(apps[0]->cancelLoading(), std::nullopt);
    EXPECT_EQ(pictures.inFlight(), 0u);
    // Stopping is not failing: the item goes back to its state before the load, so this starts a
    // second request. Destroying the item then closes that one.
    apps[0]->load();
    ASSERT_EQ(pictures.requests.size(), 2u) << "a stopped load may start again";
    apps.clear();
    EXPECT_EQ(pictures.inFlight(), 0u);
}

TEST_F(AppsImplTest, ClickReportsAreSpacedFromThePreviousClickOfTheSameApp) {
    takeList(json::array({listElement("12"), listElement("13")}));
    auto* item = showLoaded(0);
    // The display took number 100, so the first click is expected to carry 101.
    const int numberAfterDisplay = 101;

    clock.set(1'000);
    click();
    EXPECT_TRUE(opened.empty()) << "the browser opens a little later";
    // The browser opens 200 ms after the click: nothing has happened at 199, and one more
    // millisecond opens it.
    clock.advance(199);
    scheduler.runDue();
    EXPECT_TRUE(opened.empty());
    clock.advance(1);
    scheduler.runDue();
    EXPECT_EQ(opened, std::vector<std::string>{"https://apps.test/a"});
    auto clicks = postsOf("Ads.onClickAd");
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(clicks[0]->params()["uniqueNumber"], numberAfterDisplay);
    EXPECT_EQ(clicks[0]->params()["adInfo"]["id"], "12");
    expectSigned(clicks[0]->params());

    clock.set(4'000);
    click();
    clock.set(12'000); // 8 s after the second click, 11 s after the first
    click();
    stepFor(scheduler, clock, 250);
    EXPECT_EQ(opened.size(), 3u) << "every click opens the target";
    // Neither later click is reported, though both open the target. An unreported click restarts
    // the wait too, so the third is measured from the second, 8 s before it, and not from the
    // first.
    EXPECT_EQ(postsOf("Ads.onClickAd").size(), 1u);

    // Another app keeps its own spacing.
    stage.removeChild(item);
    showLoaded(1);
    click();
    EXPECT_EQ(postsOf("Ads.onClickAd").size(), 2u);

    // The clock stands at 12250 after the 250 ms step, when the second app was clicked. This click
    // comes exactly one interval later, which is already enough to be reported.
    clock.set(12'250 + AppsImpl::MIN_CLICK_IVL);
    click();
    clicks = postsOf("Ads.onClickAd");
    EXPECT_EQ(clicks.size(), 3u);
    // The first app uses 100 for its display and 101 to 103 for three clicks, the second 104 for
    // its display and 105 and 106 for two clicks. The last is 101 + 5.
    EXPECT_EQ(clicks.back()->params()["uniqueNumber"], numberAfterDisplay + 5)
        << "every click and display uses a number, reported or not";
}

TEST_F(AppsImplTest, TargetsWithANookIdOpenTheStorePageAndNoBrowser) {
    takeList(json::array({listElement("1", "https://store.test/open?nookId=2940012345"),
                          listElement("2", "file:///etc/passwd"), listElement("3", "-n")}));
    for (size_t i = 0; i < 3; ++i) {
        auto* shown = showLoaded(i);
        click();
        // Runs past the 200 ms delay, so an address meant for the browser would have been opened
        // by now.
        stepFor(scheduler, clock, 300);
        stage.removeChild(shown);
    }
    // The store opener receives just the value of nookId, not the whole address. The other two
    // targets are not web addresses and open nothing, yet their clicks are reported like the
    // first.
    EXPECT_EQ(storePages, std::vector<std::string>{"2940012345"});
    EXPECT_TRUE(opened.empty()) << "only web addresses go to the browser";
    EXPECT_EQ(postsOf("Ads.onClickAd").size(), 3u);
}

TEST_F(AppsImplTest, WithoutAStoreOpenerTheDeviceBridgeOpensTheStorePage) {
    auto extension =
        std::make_shared<platform::FakeExtensionContext>(deviceid::DeviceIdLibrary::CONTEXT_ID, "");
    // Makes the store call fail in the bridge. The call is still recorded, which lets the test see
    // that it was tried and with which argument.
    extension->fail(deviceid::DeviceIdLibrary::STORE_FUNCTION);
    registry.registerContext(deviceid::DeviceIdLibrary::CONTEXT_ID,
                             [&](const std::string&) { return extension; });
    // A new set of collaborators without a store opener, which is what sends the click to the
    // device bridge.
    mobile::AppsCollaborators c;
    c.pictures = &pictures;
    c.clock = &clock;
    QVApps::configure(c);
    takeList(json::array({listElement("1", "https://store.test/?nookId=2940099")}));
    showLoaded(0);
    EXPECT_NO_THROW(click()) << "store failures are swallowed";
    bool asked = false;
    for (auto& call : extension->calls())
        if (call.function == deviceid::DeviceIdLibrary::STORE_FUNCTION) {
            asked = true;
            EXPECT_EQ(call.arguments, std::vector<json>{"2940099"});
        }
    EXPECT_TRUE(asked);
    // The click is reported even though opening the store page failed.
    EXPECT_EQ(postsOf("Ads.onClickAd").size(), 1u);
}

TEST_F(AppsImplTest, AResetServiceGivesTheClientAFreshStartOnItsNewJsonRpcClient) {
    connect();
    BaseRemoteService::reset();
    // A separate transport, so a post sent through the client of the old service would not show up
    // here and the count below would fail.
    FakeJSONRpcTransport fresh;
    BaseRemoteService::setTransport(fresh.transport());
    BaseRemoteService::initApp(7, std::string("secret"), "https://promo.test/rpc");
    QVApps::getAds(QVAdTypes::TopPage, 4);
    ASSERT_EQ(fresh.posts.size(), 1u);
    EXPECT_EQ(fresh.last().method(), "Ads.kelmoConnect") << "the old session went with the service";
}
