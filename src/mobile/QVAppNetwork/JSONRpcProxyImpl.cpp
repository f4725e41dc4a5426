/*
 * Sends JSON-RPC calls and turns what comes back into one JSONRpcEvent for each call that has an
 * id. call() files a record under a private request number and hands the body to the transport;
 * the callbacks bring that number back to onComplete or onFailure, which take the record out and
 * dispatch the event. resultForReply judges the reply text without touching the client's state.
 * The address is read at each call, so a change through setServerURL affects only later calls.
 */
#include "mobile/QVAppNetwork/JSONRpcProxyImpl.h"

#include "mobile/QVAppNetwork/JSONRpcErrorResult.h"
#include "mobile/QVAppNetwork/events/JSONRpcEvent.h"
#include "mobile/QVAppNetwork/util/JsonTruth.h"
#include "platform/core/JsonInput.h"
#include "platform/net/WebUrl.h"

#include <cctype>
#include <cmath>
#include <cstdlib>

namespace mobile {

namespace {

using nlohmann::json;

// Loose equality of a reply member with a text, as the service's own clients compare: a number
// equals a text that reads as the same number; a missing member never matches.
bool looselyEquals(const json& member, const std::string& text) {
    if (member.is_string())
        return member.get_ref<const std::string&>() == text;
    if (member.is_number() || member.is_boolean()) {
        double value =
            member.is_boolean() ? (member.get<bool>() ? 1.0 : 0.0) : member.get<double>();
        char* end = nullptr;
        // The whole text must read as a number: "2.0" equals 2, while "2.0b" equals no number. The
        // empty text needs its own test, because strtod then also stops at the end of the text and
        // gives 0.
        double other = std::strtod(text.c_str(), &end);
        if (text.empty() || end != text.c_str() + text.size())
            return false;
        return value == other;
    }
    return false;
}

// The leading sign and digits of a value's text, as an integer.
std::optional<int> readIntegerCode(const json& code) {
    std::string text;
    if (code.is_string())
        text = code.get<std::string>();
    else if (code.is_number())
        text = code.dump();
    else
        return std::nullopt;
    size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        negative = text[i++] == '-';
    size_t digits = i;
    long long value = 0;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
        // Once the value has reached ten billion, further digits are skipped, so a very long code
        // cannot overflow; the value kept is already outside the int range and is refused below.
        if (value < 10'000'000'000LL)
            value = value * 10 + (text[i] - '0');
        ++i;
    }
    if (i == digits)
        return std::nullopt;
    value = negative ? -value : value;
    if (value > INT32_MAX || value < INT32_MIN)
        return std::nullopt;
    return static_cast<int>(value);
}

// The result counts as not answered by the service, which Stats takes as a reason to keep the
// records it sent.
std::shared_ptr<const IJSONRpcResult> internalError(const std::string& text, const json& userData) {
    return JSONRpcErrorResult::clientFailure(text, userData);
}

} // namespace

bool JSONRpcProxyImpl::isAllowedEndpoint(const std::string& url) {
    // Judged on the address as libcurl will read it, not on its text: "http://localhost:x@host/"
    // starts like this machine but goes to "host".
    auto parts = platform::WebUrl::parse(url);
    // User info rules out an https address too, before the scheme is looked at.
    if (!parts || parts->hasUserInfo)
        return false;
    if (parts->scheme == "https")
        return true;
    return parts->scheme == "http" && platform::WebUrl::isLoopbackHost(parts->host);
}

JSONRpcProxyImpl::JSONRpcProxyImpl(JSONRpcTransport transport)
    : m_transport(std::move(transport)) {}

JSONRpcProxyImpl::~JSONRpcProxyImpl() {
    *m_alive = false;
}

std::optional<std::string> JSONRpcProxyImpl::call(const std::string& method, const json& params,
                                                  bool notification, const json& userData) {
    // A notification has no id: the body leaves the member out, the caller gets nothing back and
    // no event follows, whatever the outcome.
    std::optional<std::string> id;
    if (!notification)
        id = std::to_string(++m_id);

    json body = json::object();
    body["jsonrpc"] = "2.0";
    body["method"] = method;
    if (!params.is_null())
        body["params"] = params;
    if (id)
        body["id"] = *id;

    // Notifications need a key as well, so records are not filed under the call id.
    std::uint64_t request = m_nextRequest++;
    m_loaders[request] = Record{id, userData};

    // The callbacks may outlive the client. m_alive is its last member and so the first destroyed;
    // from then on the weak pointer is expired and the client is not touched.
    std::weak_ptr<bool> alive = m_alive;
    JSONRpcTransport::Callbacks callbacks;
    callbacks.complete = [this, alive, request](const std::string& reply) {
        if (!alive.expired())
            onComplete(request, reply);
    };
    callbacks.ioError = [this, alive, request] {
        if (!alive.expired())
            onFailure(request, "Connection error");
    };
    callbacks.securityError = [this, alive, request] {
        if (!alive.expired())
            onFailure(request, "Security error");
    };
    // Reported on a later turn, so the caller has the id before the event arrives; Stats compares
    // the two and would miss an event sent from inside call().
    if (!isAllowedEndpoint(m_url)) {
        m_transport.defer([cb = std::move(callbacks.securityError)] { cb(); });
        return id;
    }
    // The address libcurl reads back, so the request goes exactly where the check looked.
    std::string url = platform::WebUrl::parse(m_url)->normalized;
    // Non-ASCII text goes out as UTF-8 as it stands; invalid sequences are replaced rather
    // than failing the call.
    m_transport.post(url, "application/json",
                     body.dump(-1, ' ', false, json::error_handler_t::replace),
                     std::move(callbacks));
    return id;
}

// For id "3", the reply {"id":3,"jsonrpc":2,"result":[]} passes both loose comparisons and
// succeeds with [] as its data.
std::shared_ptr<const IJSONRpcResult> JSONRpcProxyImpl::resultForReply(const std::string& reply,
                                                                       const std::string& id,
                                                                       const json& userData) {
    json parsed = platform::JsonInput::parse(reply);
    if (parsed.is_discarded() || parsed.is_null())
        return internalError("Can't parse server response", userData);
    auto member = [&parsed](const char* name) -> json {
        if (parsed.is_object() && parsed.contains(name))
            return parsed[name];
        return json();
    };
    json replyId = member("id");
    bool idPresent = parsed.is_object() && parsed.contains("id");
    // An error reply whose id is null or missing stops here, with the client's text instead of the
    // server's.
    if (!idPresent || !looselyEquals(replyId, id))
        return internalError("Server returned with wrong response id", userData);
    if (!looselyEquals(member("jsonrpc"), "2.0"))
        return internalError("Server returned wrong rpc version", userData);

    json error = member("error");
    // An error member that is null, false, 0 or "" counts as no error.
    if (jsonTestsTrue(error)) {
        json code = error.is_object() && error.contains("code") ? error["code"] : json();
        auto value = readIntegerCode(code);
        if (!value)
            return internalError("Server returned error without error code", userData);
        std::optional<std::string> message;
        if (error.is_object() && error.contains("message") && !error["message"].is_null())
            message = error["message"].is_string() ? error["message"].get<std::string>()
                                                   : error["message"].dump();
        json data = error.is_object() && error.contains("data") ? error["data"] : json();
        return std::make_shared<JSONRpcErrorResult>(*value, message, data, userData);
    }
    // A reply without a result member still succeeds, with null data.
    return std::make_shared<JSONRpcResult>(member("result"), userData);
}

void JSONRpcProxyImpl::onComplete(std::uint64_t request, const std::string& body) {
    auto it = m_loaders.find(request);
    if (it == m_loaders.end())
        return;
    // Taken out of the map before the event goes out: a listener may start new calls, and a second
    // callback for this request finds nothing to answer.
    Record record = std::move(it->second);
    m_loaders.erase(it);
    if (!record.id)
        return;
    JSONRpcEvent event(*record.id, resultForReply(body, *record.id, record.userData));
    dispatchEvent(event);
}

void JSONRpcProxyImpl::onFailure(std::uint64_t request, const char* text) {
    auto it = m_loaders.find(request);
    if (it == m_loaders.end())
        return;
    Record record = std::move(it->second);
    m_loaders.erase(it);
    if (record.id)
        fail(*record.id, record.userData, text);
}

void JSONRpcProxyImpl::fail(const std::string& id, const json& userData, const std::string& text) {
    JSONRpcEvent event(id, internalError(text, userData));
    dispatchEvent(event);
}

} // namespace mobile
