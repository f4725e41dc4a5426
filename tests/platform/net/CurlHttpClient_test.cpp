#include "platform/core/Scheduler.h"
#include "platform/net/CurlHttpClient.h"
#include "support/LoopbackHttpServer.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

using namespace platform;
using testsupport::LoopbackHttpServer;
using Response = LoopbackHttpServer::Response;

namespace {

struct Outcome {
    std::string type;
    int status = 0;
    std::string body;
    std::shared_ptr<const Picture> picture;
};

struct Http : testing::Test {
    ManualClock clock;
    Scheduler scheduler{clock};
    CurlHttpClient::Options options = [] {
        CurlHttpClient::Options o;
        o.connectTimeoutMs = 5'000;
        o.totalTimeoutMs = 30'000;
        return o;
    }();
    CurlHttpClient http{scheduler, options};
    LoopbackHttpServer server;
    std::map<RequestId, Outcome> outcomes;
    std::vector<RequestId> order;

    Http() {
        for (const char* type :
             {HttpEvent::COMPLETE, HttpEvent::IO_ERROR, HttpEvent::SECURITY_ERROR}) {
            http.addEventListener(type, [this](Event& e) {
                auto& event = static_cast<HttpEvent&>(e);
                EXPECT_EQ(outcomes.count(event.requestId()), 0u) << "one result per request";
                outcomes[event.requestId()] = {event.type(), event.status, event.body,
                                               event.picture};
                order.push_back(event.requestId());
            });
        }
    }
    /// Real sockets need real waiting; this waits on the sockets, polling as the loop would.
    bool pollUntil(const std::function<bool()>& done, int maxMs = 5000) {
        for (int waited = 0; waited < maxMs && !done(); waited += 10) {
            http.waitForActivity(10);
            http.poll();
        }
        return done();
    }
    const Outcome& await(RequestId id) {
        EXPECT_TRUE(pollUntil([&] { return outcomes.count(id) > 0; })) << "request " << id;
        return outcomes[id];
    }
};

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

} // namespace

TEST_F(Http, APostSendsItsBodyAndContentTypeAndCompletesWithTheAnswer) {
    server.route("/MobileNetwork/JsonRpcServlet",
                 Response::answer(200, R"({"jsonrpc":"2.0","id":"1","result":5})"));
    std::string body = R"({"jsonrpc":"2.0","method":"Stats.log","id":"1"})";
    RequestId id = http.post(server.url("/MobileNetwork/JsonRpcServlet"), body, "application/json");
    http.poll();
    EXPECT_TRUE(outcomes.empty()) << "a result never comes inside the call";
    const Outcome& outcome = await(id);
    EXPECT_EQ(outcome.type, HttpEvent::COMPLETE);
    EXPECT_EQ(outcome.status, 200);
    EXPECT_EQ(outcome.body, R"({"jsonrpc":"2.0","id":"1","result":5})");
    auto requests = server.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].path, "/MobileNetwork/JsonRpcServlet");
    EXPECT_EQ(requests[0].headers["content-type"], "application/json");
    EXPECT_EQ(requests[0].body, body);
    EXPECT_EQ(http.inFlight(), 0u);
}

TEST_F(Http, AnErrorStatusStillCompletesWithItsStatusAndBody) {
    for (int status : {404, 500}) {
        server.route("/s", Response::answer(status, "failed " + std::to_string(status)));
        const Outcome& outcome = await(http.post(server.url("/s"), "x", "text/plain"));
        EXPECT_EQ(outcome.type, HttpEvent::COMPLETE);
        EXPECT_EQ(outcome.status, status);
        EXPECT_EQ(outcome.body, "failed " + std::to_string(status));
    }
}

TEST_F(Http, ARefusedConnectionIsAnIoError) {
    std::string url = "http://127.0.0.1:" + std::to_string(LoopbackHttpServer::unusedPort()) + "/x";
    EXPECT_EQ(await(http.post(url, "{}", "application/json")).type, HttpEvent::IO_ERROR);
}

TEST_F(Http, AServerThatNeverAnswersTimesOutOnTheClockAsAnIoError) {
    server.route("/hang", Response::never());
    RequestId id = http.post(server.url("/hang"), "{}", "application/json");
    ASSERT_TRUE(pollUntil([&] { return server.requests().size() == 1; }));
    clock.advance(options.totalTimeoutMs - 1);
    http.poll();
    EXPECT_TRUE(outcomes.empty());
    clock.advance(1);
    http.poll();
    ASSERT_EQ(outcomes.count(id), 1u);
    EXPECT_EQ(outcomes[id].type, HttpEvent::IO_ERROR);
    EXPECT_EQ(http.inFlight(), 0u);
}

TEST_F(Http, HttpsToAPlainHttpServerIsASecurityError) {
    server.route("/rpc", Response::answer(200, "plain"));
    std::string url = "https://127.0.0.1:" + std::to_string(server.port()) + "/rpc";
    EXPECT_EQ(await(http.post(url, "{}", "application/json")).type, HttpEvent::SECURITY_ERROR);
}

TEST_F(Http, OtherSchemesAreRefusedAsSecurityErrorsOnTheNextPoll) {
    for (std::string url : {"file:///etc/passwd", "ftp://127.0.0.1/x", "gopher://127.0.0.1/",
                            "not a url", "", "http://"}) {
        RequestId posted = http.post(url, "{}", "application/json");
        RequestId fetched = http.getPicture(url);
        EXPECT_TRUE(outcomes.empty()) << url;
        http.poll();
        EXPECT_EQ(outcomes[posted].type, HttpEvent::SECURITY_ERROR) << url;
        EXPECT_EQ(outcomes[fetched].type, HttpEvent::SECURITY_ERROR) << url;
        outcomes.clear();
    }
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(Http, TwoRequestsInFlightCompleteInTheOrderTheServerAnswers) {
    server.route("/first", Response::heldAnswer("one"));
    server.route("/second", Response::heldAnswer("two"));
    RequestId first = http.post(server.url("/first"), "1", "text/plain");
    RequestId second = http.post(server.url("/second"), "2", "text/plain");
    ASSERT_TRUE(pollUntil([&] { return server.requests().size() == 2; }));
    server.release("/second");
    EXPECT_EQ(await(second).body, "two");
    EXPECT_EQ(outcomes.count(first), 0u);
    server.release("/first");
    EXPECT_EQ(await(first).body, "one");
    EXPECT_EQ(order, (std::vector<RequestId>{second, first}));
}

TEST_F(Http, ACancelledRequestSendsNothing) {
    server.route("/slow", Response::heldAnswer("late"));
    server.route("/quick", Response::answer(200, "now"));
    RequestId cancelled = http.post(server.url("/slow"), "1", "text/plain");
    ASSERT_TRUE(pollUntil([&] { return server.requests().size() == 1; }));
    EXPECT_TRUE(http.cancel(cancelled));
    EXPECT_FALSE(http.cancel(cancelled));
    server.release("/slow");
    RequestId quick = http.post(server.url("/quick"), "2", "text/plain");
    await(quick);
    http.poll();
    EXPECT_EQ(order, std::vector<RequestId>{quick});
}

TEST_F(Http, APictureDownloadGivesDecodedRgbaPixels) {
    server.route("/p.png",
                 Response::answer(200, readFile(GORVIX_FIXTURES "/net/tiny.png"), "image/png"));
    const Outcome& outcome = await(http.getPicture(server.url("/p.png")));
    ASSERT_EQ(outcome.type, HttpEvent::COMPLETE);
    ASSERT_TRUE(outcome.picture);
    EXPECT_EQ(outcome.picture->width, 2);
    EXPECT_EQ(outcome.picture->height, 2);
    EXPECT_EQ(outcome.picture->rgba, (std::vector<std::uint8_t>{255, 0, 0, 255, 0, 255, 0, 255, 0,
                                                                0, 255, 255, 255, 255, 255, 128}));
    EXPECT_EQ(server.requests().at(0).method, "GET");
}

TEST_F(Http, WhatIsNotAPictureIsAnIoError) {
    server.route("/text", Response::answer(200, "<html>not a picture</html>", "image/png"));
    server.route("/gone", Response::answer(404, "missing"));
    EXPECT_EQ(await(http.getPicture(server.url("/text"))).type, HttpEvent::IO_ERROR);
    EXPECT_EQ(await(http.getPicture(server.url("/gone"))).type, HttpEvent::IO_ERROR);
}

TEST_F(Http, APictureRedirectToALocalFileIsRefused) {
    server.route("/moved", Response::redirect("file:///etc/passwd"));
    EXPECT_EQ(await(http.getPicture(server.url("/moved"))).type, HttpEvent::SECURITY_ERROR);
}

TEST_F(Http, ALineBreakInTheContentTypeIsAMisuse) {
    EXPECT_THROW(http.post(server.url("/x"), "", "text/plain\r\nX-Evil: 1"), std::invalid_argument);
}

TEST_F(Http, APictureLargerThanTheCapIsAnIoError) {
    CurlHttpClient::Options small = options;
    small.maxPictureBytes = 64;
    CurlHttpClient capped{scheduler, small};
    std::vector<std::string> results;
    capped.addEventListener(HttpEvent::COMPLETE, [&](Event& e) { results.push_back(e.type()); });
    capped.addEventListener(HttpEvent::IO_ERROR, [&](Event& e) { results.push_back(e.type()); });
    server.route("/big.png",
                 Response::answer(200, readFile(GORVIX_FIXTURES "/net/tiny.png"), "image/png"));
    capped.getPicture(server.url("/big.png"));
    for (int waited = 0; waited < 5000 && results.empty(); waited += 10) {
        capped.waitForActivity(10);
        capped.poll();
    }
    EXPECT_EQ(results, std::vector<std::string>{HttpEvent::IO_ERROR});
}
