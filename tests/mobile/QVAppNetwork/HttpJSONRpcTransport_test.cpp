/*
 * Sends JSON-RPC calls through a real HTTP client on the loopback address and checks what comes
 * back as events. A proxy hands its request to the transport, which uses the client and scheduler
 * of a hand-turned loop. Both tests register their listener before calling, then turn the loop
 * until that listener has recorded something.
 */
#include "mobile/QVAppNetwork/JSONRpcProxyImpl.h"
#include "mobile/QVAppNetwork/events/JSONRpcEvent.h"
#include "mobile/QVAppNetwork/util/HttpJSONRpcTransport.h"
#include "platform/net/CurlHttpClient.h"
#include "support/LoopbackHttpServer.h"

#include <gtest/gtest.h>

using nlohmann::json;

namespace {
// Declaration order matters: the scheduler is built on the clock and the client on the scheduler,
// and destruction runs in reverse.
struct Loop {
    platform::SystemClock clock;
    platform::Scheduler scheduler{clock};
    platform::CurlHttpClient http{scheduler};
    // Turns the loop until `done` or about five seconds have passed.
    template <class F> void until(F done) {
        // The condition is tested before a turn, so one already met costs no wait. Running out of
        // turns is not reported, so callers check the result themselves.
        for (int i = 0; i < 500 && !done(); ++i) {
            http.waitForActivity(10);
            http.poll();
            scheduler.runDue();
        }
    }
};
} // namespace

TEST(HttpJSONRpcTransport, CallsReachTheServerAndRepliesComeBackAsEvents) {
    testsupport::LoopbackHttpServer server;
    server.route(
        "/MobileNetwork/JsonRpcServlet",
        testsupport::LoopbackHttpServer::Response::answer(
            200, R"({"jsonrpc":"2.0","id":"1","result":{"sid":"S9"}})", "application/json"));
    Loop loop;
    mobile::HttpJSONRpcTransport transport(loop.http, loop.scheduler);
    mobile::JSONRpcProxyImpl proxy(transport.transport());
    proxy.setServerURL(server.url("/MobileNetwork/JsonRpcServlet"));
    std::vector<std::string> ids;
    json data;
    proxy.addEventListener(mobile::JSONRpcEvent::JSONRPC_RESULT, [&](platform::Event& e) {
        auto& ev = static_cast<mobile::JSONRpcEvent&>(e);
        ids.push_back(ev.id());
        data = ev.result().data();
    });
    // A new proxy's first id is "1", which is why the canned reply can carry a fixed id.
    proxy.call("Stats.init", json::array({json{{"appId", 7}}}));
    loop.until([&] { return !ids.empty(); });
    ASSERT_EQ(ids, (std::vector<std::string>{"1"}));
    EXPECT_EQ(data, (json{{"sid", "S9"}}));
    auto requests = server.requests();
    // Stops the test here if nothing arrived, because the next lines index the first request.
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].headers["content-type"], "application/json");
    EXPECT_EQ(json::parse(requests[0].body)["method"], "Stats.init");
}

TEST(HttpJSONRpcTransport, ARefusedConnectionIsAConnectionError) {
    Loop loop;
    mobile::HttpJSONRpcTransport transport(loop.http, loop.scheduler);
    mobile::JSONRpcProxyImpl proxy(transport.transport());
    proxy.setServerURL("http://127.0.0.1:" +
                       std::to_string(testsupport::LoopbackHttpServer::unusedPort()) + "/rpc");
    std::optional<std::string> message;
    proxy.addEventListener(mobile::JSONRpcEvent::JSONRPC_RESULT, [&](platform::Event& e) {
        message = static_cast<mobile::JSONRpcEvent&>(e).result().message();
    });
    proxy.call("Stats.log");
    loop.until([&] { return message.has_value(); });
    EXPECT_EQ(message, "Connection error");
}
