#pragma once

#include "mobile/QVAppNetwork/JSONRpcResult.h"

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
};

} // namespace mobile
