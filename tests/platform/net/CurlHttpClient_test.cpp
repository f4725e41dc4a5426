/*
 * Runs the HTTP client against a real server on the loopback address. A request returns an id at
 * once, and its single result comes later, during a poll, as an event carrying that id; the
 * fixture files results by id and also notes their order. Two kinds of time are in play: sockets
 * move in real time, so tests wait in bounded polling loops, while the total timeout follows a
 * manual clock that moves only when a test advances it. The last two tests cover which certificate
 * authorities are used and what a TLS connection accepts.
 */
#include "platform/core/Scheduler.h"
#include "platform/core/Settings.h"
#include "platform/net/CurlHttpClient.h"
#include "support/LoopbackHttpServer.h"
#include "support/StorageTestDir.h"
#include "support/TestAuthority.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

using namespace platform;
using testsupport::LoopbackHttpServer;
using Response = LoopbackHttpServer::Response;

namespace {

// Copy of an event's fields, kept because the event itself need not outlive its dispatch. The
// shared pointer keeps the decoded pixels alive with it.
struct Outcome {
    std::string type;
    int status = 0;
    std::string body;
    std::shared_ptr<const Picture> picture;
    std::string message;
};

// Members are initialised in declaration order, so the clock, the scheduler and the options must
// stay ahead of the client built from them.
struct Http : testing::Test {
    ManualClock clock;
    Scheduler scheduler{clock};
    // A slow machine cannot trip the total timeout of 30,000 ms, because the manual clock stands
    // still unless a test moves it.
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
                // Has to come before the assignment below, which creates the map entry and would
                // make the count 1.
                EXPECT_EQ(outcomes.count(event.requestId()), 0u) << "one result per request";
                outcomes[event.requestId()] = {event.type(), event.status, event.body,
                                               event.picture, event.message};
                order.push_back(event.requestId());
            });
        }
    }
    /// Real sockets need real waiting; this waits on the sockets, polling as the loop would.
    bool pollUntil(const std::function<bool()>& done, int maxMs = 5000) {
        // Counts 10 for each round, so the default allows at most 500 rounds. If activity ends a
        // wait early, the real time spent is shorter than maxMs. The condition is tested again
        // after the loop so that a result from the last poll still counts.
        for (int waited = 0; waited < maxMs && !done(); waited += 10) {
            http.waitForActivity(10);
            http.poll();
        }
        return done();
    }
    // The reference points into the map and stays valid while other results are added, but not
    // after outcomes.clear(). On a timeout the test is marked as failed and an empty Outcome is
    // returned, whose type matches no event.
    const Outcome& await(RequestId id) {
        EXPECT_TRUE(pollUntil([&] { return outcomes.count(id) > 0; })) << "request " << id;
        return outcomes[id];
    }
};

// A file that cannot be opened gives an empty string, not an error, so a missing fixture shows up
// later as a picture that does not decode.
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
    // A copy of the server's record, taken once the answer is in. Header names are looked up in
    // lower case.
    auto requests = server.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].path, "/MobileNetwork/JsonRpcServlet");
    EXPECT_EQ(requests[0].headers["content-type"], "application/json");
    EXPECT_EQ(requests[0].body, body);
    // A finished request no longer counts as in flight once its result has been sent.
    EXPECT_EQ(http.inFlight(), 0u);
}

// An HTTP error status is a valid answer and not a transport failure, so the caller must look at
// the status itself. Picture downloads differ: there a 404 ends as an IO_ERROR.
TEST_F(Http, AnErrorStatusStillCompletesWithItsStatusAndBody) {
    for (int status : {404, 500}) {
        // Setting the same path again replaces its answer. The await below finishes each round
        // before the next one changes it.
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
    // Waits until the request has reached the server, so the timeout tested is that of a missing
    // answer and not of a slow connection.
    ASSERT_TRUE(pollUntil([&] { return server.requests().size() == 1; }));
    // At 29,999 ms the request is still open; one more millisecond reaches the limit of 30,000 and
    // the very next poll ends it.
    clock.advance(options.totalTimeoutMs - 1);
    http.poll();
    EXPECT_TRUE(outcomes.empty());
    clock.advance(1);
    http.poll();
    ASSERT_EQ(outcomes.count(id), 1u);
    EXPECT_EQ(outcomes[id].type, HttpEvent::IO_ERROR);
    EXPECT_EQ(http.inFlight(), 0u);
}

// The server speaks plain HTTP, so the TLS handshake cannot succeed. That counts as a security
// failure, distinct from the IO_ERROR of a refused connection.
TEST_F(Http, HttpsToAPlainHttpServerIsASecurityError) {
    server.route("/rpc", Response::answer(200, "plain"));
    std::string url = "https://127.0.0.1:" + std::to_string(server.port()) + "/rpc";
    EXPECT_EQ(await(http.post(url, "{}", "application/json")).type, HttpEvent::SECURITY_ERROR);
}

TEST_F(Http, OtherSchemesAreRefusedAsSecurityErrorsOnTheNextPoll) {
    // The last entry has an allowed scheme but no host, so the scheme alone is not enough to be
    // accepted.
    for (std::string url : {"file:///etc/passwd", "ftp://127.0.0.1/x", "gopher://127.0.0.1/",
                            "not a url", "", "http://"}) {
        RequestId posted = http.post(url, "{}", "application/json");
        RequestId fetched = http.getPicture(url);
        // Even a request that is refused outright returns an id first. Sending the event inside
        // the call would reach listeners before the caller knew the id.
        EXPECT_TRUE(outcomes.empty()) << url;
        http.poll();
        EXPECT_EQ(outcomes[posted].type, HttpEvent::SECURITY_ERROR) << url;
        EXPECT_EQ(outcomes[fetched].type, HttpEvent::SECURITY_ERROR) << url;
        // Needed for the emptiness check in the next round. One poll was enough, as no socket is
        // involved in a refusal.
        outcomes.clear();
    }
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(Http, TwoRequestsInFlightCompleteInTheOrderTheServerAnswers) {
    server.route("/first", Response::heldAnswer("one"));
    server.route("/second", Response::heldAnswer("two"));
    RequestId first = http.post(server.url("/first"), "1", "text/plain");
    RequestId second = http.post(server.url("/second"), "2", "text/plain");
    // Both requests must be at the server before either is released, otherwise the order of
    // results would prove nothing about parallel requests.
    ASSERT_TRUE(pollUntil([&] { return server.requests().size() == 2; }));
    server.release("/second");
    EXPECT_EQ(await(second).body, "two");
    // The first request is still held, so finishing the second neither waits for it nor ends it.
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
    // The first cancel removed the request, so a second one finds nothing and says so.
    EXPECT_FALSE(http.cancel(cancelled));
    // The late answer is let go on purpose. The quick request that follows gives the client
    // several polls in which a result for the cancelled one would show up.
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
    // Four bytes per pixel, row by row: red, green, then blue and a half-transparent white. The
    // white keeps 255 in its colours beside alpha 128, so colours are not premultiplied.
    EXPECT_EQ(outcome.picture->rgba, (std::vector<std::uint8_t>{255, 0, 0, 255, 0, 255, 0, 255, 0,
                                                                0, 255, 255, 255, 255, 255, 128}));
    EXPECT_EQ(server.requests().at(0).method, "GET");
}

// The declared type image/png does not help the first answer: the bytes have to decode. The second
// fails on a 404, which a post would report as COMPLETE.
TEST_F(Http, WhatIsNotAPictureIsAnIoError) {
    server.route("/text", Response::answer(200, "<html>not a picture</html>", "image/png"));
    server.route("/gone", Response::answer(404, "missing"));
    EXPECT_EQ(await(http.getPicture(server.url("/text"))).type, HttpEvent::IO_ERROR);
    EXPECT_EQ(await(http.getPicture(server.url("/gone"))).type, HttpEvent::IO_ERROR);
}

// The scheme rule applies to where a redirect leads, not just to the address first asked for.
TEST_F(Http, APictureRedirectToALocalFileIsRefused) {
    server.route("/moved", Response::redirect("file:///etc/passwd"));
    EXPECT_EQ(await(http.getPicture(server.url("/moved"))).type, HttpEvent::SECURITY_ERROR);
}

// A line break would end the header and start another one. This is the caller's mistake, so it
// throws at once and sends no event.
TEST_F(Http, ALineBreakInTheContentTypeIsAMisuse) {
    EXPECT_THROW(http.post(server.url("/x"), "", "text/plain\r\nX-Evil: 1"), std::invalid_argument);
}

TEST_F(Http, APictureLargerThanTheCapIsAnIoError) {
    CurlHttpClient::Options small = options;
    small.maxPictureBytes = 64;
    // A second client is needed because the fixture's own was built with the default cap. The same
    // fixture picture downloads well there, so the cap of 64 bytes is what makes it fail here.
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

TEST_F(Http, AnAnswerOverTheCapEndsAsAnIoErrorWhileItStreams) {
    CurlHttpClient::Options small = options;
    small.maxAnswerBytes = 100'000;
    CurlHttpClient capped{scheduler, small};
    std::map<RequestId, Outcome> results;
    for (const char* type : {HttpEvent::COMPLETE, HttpEvent::IO_ERROR})
        capped.addEventListener(type, [&](Event& e) {
            auto& event = static_cast<HttpEvent&>(e);
            results[event.requestId()] = {event.type(), event.status, event.body, nullptr,
                                          event.message};
        });
    // Two answers run far past the cap of 100,000 bytes, one stating its length and one not, so
    // the limit has to hold with and without a length known in advance.
    Response announced = Response::answer(200, "{");
    announced.fillerBytes = 50'000'000;
    Response unannounced = announced;
    unannounced.announceLength = false;
    // Exactly at the cap: 100,000 bytes are accepted, so the limit is inclusive.
    Response fits = Response::answer(200, std::string(100'000, 'x'));
    fits.announceLength = false;
    server.route("/announced", announced);
    server.route("/unannounced", unannounced);
    server.route("/fits", fits);
    RequestId a = capped.post(server.url("/announced"), "{}", "application/json");
    RequestId u = capped.post(server.url("/unannounced"), "{}", "application/json");
    RequestId f = capped.post(server.url("/fits"), "{}", "application/json");
    // Ends when all three results are in, or after 1,000 rounds, in which case the missing entries
    // fail the checks below.
    for (int waited = 0; waited < 10'000 && results.size() < 3; waited += 10) {
        capped.waitForActivity(10);
        capped.poll();
    }
    for (RequestId id : {a, u}) {
        EXPECT_EQ(results[id].type, HttpEvent::IO_ERROR);
        EXPECT_EQ(results[id].message, "the answer is larger than 100000 bytes");
        // What had already arrived is dropped, so a listener does not mistake a partial body for
        // an answer.
        EXPECT_TRUE(results[id].body.empty());
    }
    EXPECT_EQ(results[f].type, HttpEvent::COMPLETE);
    EXPECT_EQ(results[f].body.size(), 100'000u);
}

// The connection ends after 10 bytes, in the middle of the JSON. The fragment must not be passed
// on as a COMPLETE result.
TEST_F(Http, AConnectionClosedMidAnswerIsAnIoError) {
    Response cut = Response::answer(200, R"({"jsonrpc":"2.0","id":"1","result":{"sid":"S1"}})");
    cut.closeAfterBytes = 10;
    server.route("/cut", cut);
    EXPECT_EQ(await(http.post(server.url("/cut"), "{}", "application/json")).type,
              HttpEvent::IO_ERROR);
}

TEST(HttpTrust, TheCaFileSettingWinsOverTheStandardVariables) {
    struct Case {
        const char* setting;
        const char* certFile;
        const char* certDir;
        std::string caFile, caPath;
    };
    // In the second row both a setting and SSL_CERT_FILE are given and the setting's path is used.
    // The third row has no setting, so both variables are taken over.
    const Case cases[] = {
        {nullptr, nullptr, nullptr, "", ""},
        {"/etc/gorvix/staging-ca.pem", "/etc/ssl/other.pem", nullptr, "/etc/gorvix/staging-ca.pem",
         ""},
        {nullptr, "/etc/ssl/other.pem", "/etc/ssl/dir", "/etc/ssl/other.pem", "/etc/ssl/dir"},
        {"", "", "/etc/ssl/dir", "", "/etc/ssl/dir"},
    };
    for (const auto& c : cases) {
        Settings settings;
        if (c.setting)
            settings.set("server", {{"caFile", c.setting}});
        // The lookup is passed in as a function, so the test neither reads nor changes the
        // environment of the process.
        auto env = [&c](const char* name) -> const char* {
            return std::string(name) == "SSL_CERT_FILE"  ? c.certFile
                   : std::string(name) == "SSL_CERT_DIR" ? c.certDir
                                                         : nullptr;
        };
        auto options = CurlHttpClient::optionsFor(settings, env);
        EXPECT_EQ(options.caFile, c.caFile) << (c.setting ? c.setting : "-");
        EXPECT_EQ(options.caPath, c.caPath) << (c.setting ? c.setting : "-");
    }
}

TEST(HttpTrust, HttpsIsTrustedOnlyWithTheAuthorityThatSignedTheServer) {
    testsupport::TestAuthority authority;
    testsupport::StorageTestDir dir;
    authority.writeAuthority(dir / "ca.pem");
    LoopbackHttpServer server(
        LoopbackHttpServer::Tls{authority.serverCertificatePem(), authority.serverKeyPem()});
    server.route("/rpc", Response::answer(200, "over tls"));
    testsupport::TestAuthority stranger;
    stranger.writeAuthority(dir / "other.pem");
    // Signed by a trusted authority, but for another name.
    testsupport::TestAuthority misnamed("DNS:elsewhere.test");
    misnamed.writeAuthority(dir / "misnamed.pem");
    LoopbackHttpServer misnamedServer(
        LoopbackHttpServer::Tls{misnamed.serverCertificatePem(), misnamed.serverKeyPem()});
    misnamedServer.route("/rpc", Response::answer(200, "over tls"));

    struct Case {
        std::string caFile;
        std::string host;
        int port;
        const char* type;
    };
    // The certificate has to match the host as well as the authority: the first server's is
    // accepted under both its address and localhost, while the misnamed one is refused although
    // its authority is trusted.
    const Case cases[] = {
        {(dir / "ca.pem").string(), "127.0.0.1", server.port(), HttpEvent::COMPLETE},
        {(dir / "ca.pem").string(), "localhost", server.port(), HttpEvent::COMPLETE},
        // The system's authorities, and one that signed nothing here.
        {"", "127.0.0.1", server.port(), HttpEvent::SECURITY_ERROR},
        {(dir / "other.pem").string(), "127.0.0.1", server.port(), HttpEvent::SECURITY_ERROR},
        {(dir / "misnamed.pem").string(), "127.0.0.1", misnamedServer.port(),
         HttpEvent::SECURITY_ERROR},
    };
    for (const auto& c : cases) {
        // Trust is set when a client is built, so each case gets its own. Its clock never moves,
        // which leaves the loop below as the bound on waiting.
        ManualClock clock;
        Scheduler scheduler{clock};
        CurlHttpClient::Options options;
        options.caFile = c.caFile;
        CurlHttpClient http{scheduler, options};
        std::vector<std::string> results;
        std::string body;
        for (const char* type :
             {HttpEvent::COMPLETE, HttpEvent::IO_ERROR, HttpEvent::SECURITY_ERROR})
            http.addEventListener(type, [&](Event& e) {
                results.push_back(e.type());
                body = static_cast<HttpEvent&>(e).body;
            });
        http.post("https://" + c.host + ":" + std::to_string(c.port) + "/rpc", "{}",
                  "application/json");
        for (int waited = 0; waited < 10'000 && results.empty(); waited += 10) {
            http.waitForActivity(10);
            http.poll();
        }
        // Comparing the whole list also proves that just one event was sent.
        EXPECT_EQ(results, std::vector<std::string>{c.type}) << c.caFile << " " << c.host;
        // Made a std::string so that the text is compared and not the two pointers.
        if (std::string(c.type) == HttpEvent::COMPLETE) {
            EXPECT_EQ(body, "over tls");
        }
    }
    // Counts the third and fourth cases. The misnamed case goes to the other server and does not
    // add to this number.
    EXPECT_EQ(server.failedHandshakes(), 2) << "refused in the handshake";
}
