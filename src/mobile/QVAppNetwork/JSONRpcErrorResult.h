#pragma once

#include "mobile/QVAppNetwork/JSONRpcResult.h"

#include <memory>

namespace mobile {

/// A failed call: the server's error, or a failure the client found itself (JERR_INTERNAL).
class JSONRpcErrorResult : public JSONRpcResult {
public:
    static constexpr int JERR_PARSE_ERROR = -32700;
    static constexpr int JERR_INVALID_REQUEST = -32600;
    static constexpr int JERR_METHOD_NOT_FOUND = -32601;
    static constexpr int JERR_INVALID_PARAMS = -32602;
    static constexpr int JERR_INTERNAL = -32603;

    JSONRpcErrorResult(int code, std::optional<std::string> message, nlohmann::json data,
                       const nlohmann::json& userData)
        : JSONRpcResult(code, std::move(message), std::move(data), userData) {}

    /// A failure the client found itself, never one the service reported.
    static std::shared_ptr<JSONRpcErrorResult> clientFailure(const std::string& message,
                                                             const nlohmann::json& userData) {
        auto result =
            std::make_shared<JSONRpcErrorResult>(JERR_INTERNAL, message, nullptr, userData);
        result->m_answered = false;
        return result;
    }
    bool answeredByService() const override { return m_answered; }

private:
    bool m_answered = true;
};

} // namespace mobile
