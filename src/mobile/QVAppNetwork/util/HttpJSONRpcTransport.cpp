/*
 * Links JSON-RPC posts to the HTTP client's events through a map from request id to callbacks. The
 * post function adds an entry, and onEvent removes it and calls exactly one of its callbacks. The
 * map sits in shared state that the handed-out functions hold only weakly, so they can tell when
 * this object is gone.
 */
#include "mobile/QVAppNetwork/util/HttpJSONRpcTransport.h"

#include "platform/net/HttpEvent.h"

namespace mobile {

HttpJSONRpcTransport::HttpJSONRpcTransport(platform::IHttpClient& http,
                                           platform::Scheduler& scheduler)
    : m_http(http), m_scheduler(scheduler) {
    for (const char* type : {platform::HttpEvent::COMPLETE, platform::HttpEvent::IO_ERROR,
                             platform::HttpEvent::SECURITY_ERROR})
        m_listeners.emplace_back(m_http, type, [this](platform::Event& e) { onEvent(e); });
}

HttpJSONRpcTransport::~HttpJSONRpcTransport() {
    // Requests still open are cancelled, and their callbacks are dropped without being called.
    for (const auto& [id, callbacks] : m_state->pending)
        m_http.cancel(id);
}

JSONRpcTransport HttpJSONRpcTransport::transport() {
    JSONRpcTransport t;
    std::weak_ptr<State> state = m_state;
    platform::IHttpClient* http = &m_http;
    t.post = [state, http](const std::string& url, const std::string& contentType,
                           const std::string& body, JSONRpcTransport::Callbacks callbacks) {
        auto s = state.lock();
        // Once the owner is destroyed a post does nothing, and the raw http pointer is not
        // touched.
        if (!s)
            return;
        platform::RequestId id = http->post(url, body, contentType);
        // The id is known only after post returns, so an event raised inside post would find no
        // entry.
        s->pending[id] = std::move(callbacks);
    };
    platform::Scheduler* scheduler = &m_scheduler;
    t.defer = [scheduler](std::function<void()> work) { scheduler->post(std::move(work)); };
    return t;
}

void HttpJSONRpcTransport::onEvent(platform::Event& e) {
    auto& event = static_cast<platform::HttpEvent&>(e);
    auto it = m_state->pending.find(event.requestId());
    // The listeners see every request of the HTTP client, including those posted by others;
    // unknown ids are ignored.
    if (it == m_state->pending.end())
        return;
    JSONRpcTransport::Callbacks callbacks = std::move(it->second);
    // Removed before the call, because a callback may post again and change the map.
    m_state->pending.erase(it);
    if (event.type() == platform::HttpEvent::COMPLETE)
        callbacks.complete(event.body);
    else if (event.type() == platform::HttpEvent::SECURITY_ERROR)
        callbacks.securityError();
    else
        callbacks.ioError();
}

} // namespace mobile
