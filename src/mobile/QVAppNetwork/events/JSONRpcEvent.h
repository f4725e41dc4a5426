#pragma once

#include "mobile/QVAppNetwork/IJSONRpcResult.h"
#include "platform/core/Event.h"

#include <memory>
#include <string>

namespace mobile {

/// Answers one remote call; every listener of the proxy sees it and picks its own by id.
class JSONRpcEvent : public platform::Event {
public:
    static constexpr const char* JSONRPC_RESULT = "jsonrpc_result";

    JSONRpcEvent(std::string id, std::shared_ptr<const IJSONRpcResult> result)
        : Event(JSONRPC_RESULT), m_id(std::move(id)), m_result(std::move(result)) {}

    const std::string& id() const { return m_id; }
    const IJSONRpcResult& result() const { return *m_result; }
    std::shared_ptr<const IJSONRpcResult> resultPtr() const { return m_result; }

private:
    std::string m_id;
    std::shared_ptr<const IJSONRpcResult> m_result;
};

} // namespace mobile
