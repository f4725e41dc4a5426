#pragma once

#include "mobile/QVAppNetwork/IJSONRpcProxy.h"
#include "platform/core/Scheduler.h"
#include "platform/net/IHttpClient.h"

#include <map>
#include <memory>

namespace mobile {

/// Carries the JSON-RPC client's posts over the platform's HTTP client. Any answer with a body
/// is a completion (the client checks the reply itself); transport failures map to the
/// client's "Connection error" and "Security error".
class HttpJSONRpcTransport {
public:
    HttpJSONRpcTransport(platform::IHttpClient& http, platform::Scheduler& scheduler);
    ~HttpJSONRpcTransport();
    HttpJSONRpcTransport(const HttpJSONRpcTransport&) = delete;
    HttpJSONRpcTransport& operator=(const HttpJSONRpcTransport&) = delete;

    /// The transport to hand to the client; it stays valid while this object lives.
    JSONRpcTransport transport();

private:
    struct State {
        std::map<platform::RequestId, JSONRpcTransport::Callbacks> pending;
    };
    void onEvent(platform::Event& event);

    platform::IHttpClient& m_http;
    platform::Scheduler& m_scheduler;
    std::shared_ptr<State> m_state = std::make_shared<State>();
    std::vector<platform::ScopedListener> m_listeners;
};

} // namespace mobile
