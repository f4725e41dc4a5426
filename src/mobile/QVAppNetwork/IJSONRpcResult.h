#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace mobile {

/// The outcome of one remote call: its data, the caller's user data, a code (-1 on success)
/// and a message.
class IJSONRpcResult {
public:
    virtual ~IJSONRpcResult() = default;
    virtual const nlohmann::json& data() const = 0;
    virtual const nlohmann::json& userData() const = 0;
    virtual int code() const = 0;
    /// The server's message may be absent (null); the client's own texts are always present.
    virtual const std::optional<std::string>& message() const = 0;
    bool isSuccess() const { return code() == -1; }
    /// False when the client itself ended the call (no connection, a refused or unreadable
    /// answer): nothing shows that the service took what was sent.
    virtual bool answeredByService() const { return true; }
};

} // namespace mobile
