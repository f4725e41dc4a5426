#pragma once

#include "platform/core/EventDispatcher.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <optional>
#include <string>

namespace mobile {

/// How a remote call leaves the process: one POST, answered later by exactly one of the
/// callbacks, never inside the post call itself.
struct JSONRpcTransport {
    struct Callbacks {
        std::function<void(const std::string& body)> complete;
        std::function<void()> ioError;
        std::function<void()> securityError;
    };
    using Post = std::function<void(const std::string& url, const std::string& contentType,
                                    const std::string& body, Callbacks callbacks)>;
    /// Runs work on a later turn of the main loop.
    using Defer = std::function<void(std::function<void()>)>;

    Post post;
    Defer defer;
};

/// The JSON-RPC 2.0 client: posts calls to one endpoint and answers each with a JSONRpcEvent.
class IJSONRpcProxy : public platform::EventDispatcher {
public:
    virtual void setServerURL(const std::string& url) = 0;
    /// Returns the call's id at once, or nothing for a notification.
    virtual std::optional<std::string> call(const std::string& method,
                                            const nlohmann::json& params = nullptr,
                                            bool notification = false,
                                            const nlohmann::json& userData = nullptr) = 0;
};

} // namespace mobile
