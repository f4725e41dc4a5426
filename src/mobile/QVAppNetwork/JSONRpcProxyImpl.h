#pragma once

#include "mobile/QVAppNetwork/IJSONRpcProxy.h"
#include "mobile/QVAppNetwork/IJSONRpcResult.h"

#include <cstdint>
#include <map>
#include <memory>

namespace mobile {

/// The one JSON-RPC client of the process. Calls may be in flight in any number and their
/// replies may come in any order; each reply is checked in a fixed order and the first failed
/// check decides the error text.
class JSONRpcProxyImpl : public IJSONRpcProxy {
public:
    explicit JSONRpcProxyImpl(JSONRpcTransport transport);
    ~JSONRpcProxyImpl() override;

    void setServerURL(const std::string& url) override { m_url = url; }
    const std::string& serverURL() const { return m_url; }
    std::optional<std::string> call(const std::string& method,
                                    const nlohmann::json& params = nullptr,
                                    bool notification = false,
                                    const nlohmann::json& userData = nullptr) override;
    size_t inFlight() const { return m_loaders.size(); }

    /// Bodies may carry a password, so they go only over TLS; plain HTTP is allowed to this
    /// machine alone, for tests against a loopback server.
    static bool isAllowedEndpoint(const std::string& url);

    /// The event a reply text gives for a call with this id and user data.
    static std::shared_ptr<const IJSONRpcResult>
    resultForReply(const std::string& reply, const std::string& id, const nlohmann::json& userData);

private:
    struct Record {
        std::optional<std::string> id;
        nlohmann::json userData;
    };
    void onComplete(std::uint64_t request, const std::string& body);
    void onFailure(std::uint64_t request, const char* text);
    void fail(const std::string& id, const nlohmann::json& userData, const std::string& text);

    JSONRpcTransport m_transport;
    std::string m_url;
    int m_id = 0;
    std::uint64_t m_nextRequest = 1;
    std::map<std::uint64_t, Record> m_loaders;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace mobile
