/*
 * Checks the JSON-RPC proxy and the signing service above it without a network. A fake transport
 * records the posts and exposes their callbacks, so a test decides when, in what order and how a
 * request ends. Outcomes come back as events, which a small recorder collects for comparison.
 * Reply parsing, the endpoint rule and the canonical text are static functions and are tested
 * directly from tables or literals. The remote service keeps static state, so its test resets it
 * before and after use.
 */
#include "mobile/QVAppNetwork/BaseRemoteService.h"
#include "mobile/QVAppNetwork/JSONRpcErrorResult.h"
#include "mobile/QVAppNetwork/JSONRpcProxyImpl.h"
#include "mobile/QVAppNetwork/events/JSONRpcEvent.h"

#include "support/FakeJSONRpcTransport.h"

#include <gtest/gtest.h>

#include <deque>

using mobile::BaseRemoteService;
using mobile::JSONRpcErrorResult;
using mobile::JSONRpcEvent;
using mobile::JSONRpcProxyImpl;
using mobile::JSONRpcTransport;
using nlohmann::json;

namespace {

using FakeTransport = FakeJSONRpcTransport;

// Records result events in arrival order. Both vectors grow together, so index i in one belongs to
// index i in the other. The listener holds this object's address, so the object must stay in place
// for as long as the dispatcher may send events.
struct Capture {
    std::vector<std::string> ids;
    std::vector<std::shared_ptr<const mobile::IJSONRpcResult>> results;
    void attach(platform::EventDispatcher& d) {
        d.addEventListener(JSONRpcEvent::JSONRPC_RESULT, [this](platform::Event& e) {
            auto& ev = static_cast<JSONRpcEvent&>(e);
            ids.push_back(ev.id());
            // Holds a shared pointer, so the result can be inspected after the event is gone.
            results.push_back(ev.resultPtr());
        });
    }
};

} // namespace

TEST(JSONRpcProxy, RequestBodyIdsAndContentType) {
    FakeTransport fake;
    JSONRpcProxyImpl proxy(fake.transport());
    proxy.setServerURL("https://example.test/MobileNetwork/JsonRpcServlet");
    EXPECT_EQ(proxy.call("Stats.init", json::array({json{{"a", 1}}})), "1");
    EXPECT_EQ(proxy.call("Ads.getAds"), "2");
    // The third argument makes the call a notification: no id is returned and none is written into
    // the body.
    EXPECT_EQ(proxy.call("Stats.log", json::array(), true), std::nullopt);
    ASSERT_EQ(fake.posts.size(), 3u);
    EXPECT_EQ(fake.posts[0].contentType, "application/json");
    EXPECT_EQ(fake.posts[0].url, "https://example.test/MobileNetwork/JsonRpcServlet");
    EXPECT_EQ(
        json::parse(fake.posts[0].body),
        json::parse(R"({"jsonrpc":"2.0","method":"Stats.init","params":[{"a":1}],"id":"1"})"));
    // A call made without params leaves the key out of the body altogether; it is not sent as
    // null.
    EXPECT_EQ(json::parse(fake.posts[1].body),
              json::parse(R"({"jsonrpc":"2.0","method":"Ads.getAds","id":"2"})"));
    EXPECT_FALSE(json::parse(fake.posts[2].body).contains("id"));

    Capture cap;
    cap.attach(proxy);
    // Completes the notification by hand with a successful reply, the case most likely to raise an
    // event by mistake.
    fake.posts[2].callbacks.complete(R"({"jsonrpc":"2.0","result":1})");
    EXPECT_TRUE(cap.ids.empty()) << "a notification never produces an event";
}

TEST(JSONRpcProxy, ReplyChecksInOrder) {
    struct Case {
        const char* reply;
        int code;
        std::optional<std::string> message;
        json data;
    };
    // Ids are compared as text, so a numeric 1 answers "1", while a missing id or "2" does not. An
    // error of null or false counts as no error. An error code may be a number or numeric text:
    // "-32601" becomes -32601, but "abc" is reported as an error without a code. A missing error
    // message stays nullopt and is not replaced by a default.
    const std::vector<Case> cases = {
        {R"({"jsonrpc":"2.0","id":1,"result":5})", -1, "Success", 5},
        {R"({"jsonrpc":"2.0","id":"1","result":[1],"error":null})", -1, "Success", json{1}},
        {R"({"jsonrpc":"2.0","id":"1","result":"r","error":false})", -1, "Success", "r"},
        {"", -32603, "Can't parse server response", nullptr},
        {"null", -32603, "Can't parse server response", nullptr},
        {"{not json", -32603, "Can't parse server response", nullptr},
        {R"({"jsonrpc":"2.0","result":5})", -32603, "Server returned with wrong response id",
         nullptr},
        {R"({"jsonrpc":"2.0","id":"2","result":5})", -32603,
         "Server returned with wrong response id", nullptr},
        {R"({"jsonrpc":"1.0","id":"1","result":5})", -32603, "Server returned wrong rpc version",
         nullptr},
        {R"({"id":"1","result":5})", -32603, "Server returned wrong rpc version", nullptr},
        {R"({"jsonrpc":"2.0","id":"1","error":{"code":"abc"}})", -32603,
         "Server returned error without error code", nullptr},
        {R"({"jsonrpc":"2.0","id":"1","error":"boom"})", -32603,
         "Server returned error without error code", nullptr},
        {R"({"jsonrpc":"2.0","id":"1","error":{"code":"-32601","message":"nope","data":{"x":1}}})",
         -32601, "nope", json{{"x", 1}}},
        {R"({"jsonrpc":"2.0","id":"1","error":{"code":17}})", 17, std::nullopt, nullptr},
    };
    for (const auto& c : cases) {
        // User data is passed in with the reply and must come back on failures as well as
        // successes.
        auto result = JSONRpcProxyImpl::resultForReply(c.reply, "1", "ud");
        EXPECT_EQ(result->code(), c.code) << c.reply;
        EXPECT_EQ(result->message(), c.message) << c.reply;
        EXPECT_EQ(result->data(), c.data) << c.reply;
        EXPECT_EQ(result->userData(), "ud") << c.reply;
    }
}

TEST(JSONRpcProxy, UserDataThatTestsFalseBecomesAnEmptyObject) {
    for (const json& ud : {json(nullptr), json(""), json(0), json(false)}) {
        // This reply has neither result nor error, and its data is then null.
        auto r = JSONRpcProxyImpl::resultForReply(R"({"jsonrpc":"2.0","id":"1"})", "1", ud);
        EXPECT_EQ(r->userData(), json::object()) << ud.dump();
        EXPECT_TRUE(r->data().is_null());
    }
    // Even an unparseable reply, here an empty one, hands the caller's data back.
    auto kept = JSONRpcProxyImpl::resultForReply("", "1", json{{"k", 2}});
    EXPECT_EQ(kept->userData(), (json{{"k", 2}}));
}

TEST(JSONRpcProxy, RepliesInReverseOrderAndTransportFailures) {
    FakeTransport fake;
    JSONRpcProxyImpl proxy(fake.transport());
    proxy.setServerURL("https://example.test/rpc");
    Capture cap;
    cap.attach(proxy);
    proxy.call("A", nullptr, false, "first");
    proxy.call("B", nullptr, false, "second");
    proxy.call("C", nullptr, false, "third");
    proxy.call("D", nullptr, false, "fourth");
    EXPECT_EQ(proxy.inFlight(), 4u);
    // The second request is answered first, so matching has to go by request and not by arrival.
    fake.posts[1].callbacks.complete(R"({"jsonrpc":"2.0","id":"2","result":"b"})");
    fake.posts[0].callbacks.complete(R"({"jsonrpc":"2.0","id":"1","result":"a"})");
    fake.posts[2].callbacks.ioError();
    fake.posts[3].callbacks.securityError();
    // Events follow completion order, not call order, so index 0 below belongs to call "B" with
    // user data "second".
    ASSERT_EQ(cap.ids, (std::vector<std::string>{"2", "1", "3", "4"}));
    EXPECT_EQ(cap.results[0]->data(), "b");
    EXPECT_EQ(cap.results[0]->userData(), "second");
    EXPECT_EQ(cap.results[1]->userData(), "first");
    EXPECT_EQ(cap.results[2]->message(), "Connection error");
    EXPECT_EQ(cap.results[2]->code(), JSONRpcErrorResult::JERR_INTERNAL);
    EXPECT_EQ(cap.results[3]->message(), "Security error");
    // Failures also take a request off the count, so two replies and two errors bring it from 4 to
    // 0.
    EXPECT_EQ(proxy.inFlight(), 0u);
    // A late second answer for a finished request is ignored.
    fake.posts[0].callbacks.complete(R"({"jsonrpc":"2.0","id":"1","result":"a"})");
    EXPECT_EQ(cap.ids.size(), 4u);
}

TEST(JSONRpcProxy, PlainHttpToAnotherHostIsRefusedLater) {
    FakeTransport fake;
    JSONRpcProxyImpl proxy(fake.transport());
    Capture cap;
    cap.attach(proxy);
    proxy.setServerURL("http://example.test/rpc");
    auto id = proxy.call("Stats.init");
    // The refused address never reaches the transport.
    EXPECT_TRUE(fake.posts.empty());
    EXPECT_TRUE(cap.ids.empty()) << "never answered inside call()";
    // The refusal waits in the transport's deferred queue. The caller therefore has its id before
    // the event that carries the same id arrives.
    fake.runDeferred();
    ASSERT_EQ(cap.ids, (std::vector<std::string>{*id}));
    EXPECT_EQ(cap.results[0]->message(), "Security error");
}

TEST(JSONRpcProxy, EndpointRuleReadsTheParsedAddress) {
    struct Case {
        const char* url;
        bool allowed;
    };
    // https is accepted for any host, plain http just for loopback addresses, and other schemes
    // not at all. Scheme and host are compared without regard to case. User-info is refused even
    // over https, since the text before the @ can pass for the host.
    const Case cases[] = {
        {"https://example.test/MobileNetwork/JsonRpcServlet", true},
        {"HTTPS://example.test/rpc", true},
        {"https://example.test:8443/rpc", true},
        {"http://127.0.0.1:8080/rpc", true},
        {"HTTP://127.0.0.1:8080/rpc", true},
        {"http://127.5.6.7/rpc", true},
        {"http://localhost:8080/rpc", true},
        {"http://LOCALHOST/rpc", true},
        {"http://[::1]:8080/rpc", true},
        {"http://[0:0:0:0:0:0:0:1]/rpc", true},
        {"http://2130706433/rpc", true}, // 127.0.0.1 written as one number
        // User-info before the real host.
        {"http://localhost:x@192.0.2.2:18081/MobileNetwork/JsonRpcServlet", false},
        {"http://127.0.0.1@192.0.2.2/rpc", false},
        {"http://[::1]:1@192.0.2.2/rpc", false},
        {"https://user:pw@example.test/rpc", false},
        // Names that only look like this machine.
        {"http://localhost./rpc", false},
        {"http://localhost.example.test/rpc", false},
        {"http://127.0.0.1.evil.test/rpc", false},
        {"http://127.evil.test/rpc", false},
        {"http://[::ffff:192.0.2.2]/rpc", false},
        {"HTTP://example.test/rpc", false},
        {"http://192.0.2.2/rpc", false},
        {"file:///etc/passwd", false},
        {"ftp://127.0.0.1/rpc", false},
        {"127.0.0.1:8080/rpc", false},
        {"https://", false},
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(JSONRpcProxyImpl::isAllowedEndpoint(c.url), c.allowed) << c.url;

    // What goes on the wire is the address the rule judged.
    FakeTransport fake;
    JSONRpcProxyImpl proxy(fake.transport());
    // 2130706433 is 127 * 16777216 + 1, which is 127.0.0.1. The posted address shows the
    // normalised form: lower-case scheme and dotted host, with port and path kept.
    proxy.setServerURL("HTTP://2130706433:8080/rpc");
    proxy.call("Stats.init");
    ASSERT_EQ(fake.posts.size(), 1u);
    EXPECT_EQ(fake.posts[0].url, "http://127.0.0.1:8080/rpc");
}

TEST(BaseRemoteService, CanonicalText) {
    EXPECT_EQ(BaseRemoteService::makeString(nullptr), "");
    EXPECT_EQ(BaseRemoteService::makeString(json::array()), "");
    EXPECT_EQ(BaseRemoteService::makeString(json::object()), "");
    // Booleans add no text, true included.
    EXPECT_EQ(BaseRemoteService::makeString(true), "");
    // Nested arrays are flattened without brackets or separators: 1, then 2, then a.
    EXPECT_EQ(BaseRemoteService::makeString(json::parse(R"([1, [2, "a"]])")), "12a");
    // Names sort by byte value, so Z comes before a. A null value adds nothing, but its name is
    // still written.
    EXPECT_EQ(BaseRemoteService::makeString(json::parse(R"({"b":1,"a":"x","Z":null})")), "Zaxb1");
    // A shorter name precedes the longer ones it begins, and B sorts before the underscore, giving
    // a, aB, a_b.
    EXPECT_EQ(BaseRemoteService::makeString(json::parse(R"({"a_b":1,"aB":2,"a":3})")), "a3aB2a_b1");
    // A whole-valued double is written without a fraction.
    EXPECT_EQ(BaseRemoteService::makeString(3.0), "3");
    json log = json::parse(
        R"({"appId": 7, "events": [{"event": "action", "str_params": ["Click Book"], "time": 5}], "sid": "s1"})");
    EXPECT_EQ(BaseRemoteService::makeString(log),
              "appId7eventseventactionstr_paramsClick Booktime5sids1");
}

TEST(BaseRemoteService, HmacMd5MatchesTheStandardVectorAndSignsWithTheSecret) {
    EXPECT_EQ(BaseRemoteService::hmacMd5Hex("Jefe", "what do ya want for nothing?"),
              "750c783e6ab0b503eaa86e310a5db738");
    // The service's state is static, so whatever an earlier test left must go before the transport
    // is set.
    BaseRemoteService::reset();
    FakeTransport fake;
    BaseRemoteService::setTransport(fake.transport());
    // Without a secret the service does not start and the app id stays 0, so a later call can
    // still start it.
    BaseRemoteService::initApp(7, std::nullopt, "https://x.test/rpc");
    EXPECT_FALSE(BaseRemoteService::started());
    EXPECT_EQ(BaseRemoteService::appId(), 0);
    BaseRemoteService::initApp(7, std::string("secret"), "https://x.test/rpc");
    // The first successful start wins: this second one changes neither the app id nor the server
    // address.
    BaseRemoteService::initApp(9, std::string("other"), "https://y.test/rpc");
    EXPECT_EQ(BaseRemoteService::appId(), 7);
    json params = json::parse(R"({"appId":7,"sid":"s1"})");
    // The parameters become appId, 7, sid, s1 joined together, and that text is signed with the
    // secret from the first start.
    EXPECT_EQ(BaseRemoteService::getHmac(params),
              BaseRemoteService::hmacMd5Hex("secret", "appId7sids1"));
    auto& proxy = static_cast<JSONRpcProxyImpl&>(BaseRemoteService::RPCProxy());
    EXPECT_EQ(proxy.serverURL(), "https://x.test/rpc");
    // Clears the static state while the fake that supplied the transport is still alive.
    BaseRemoteService::reset();
}
