#pragma once

#include "platform/core/Event.h"

#include <nlohmann/json.hpp>

#include <string>

namespace mobile {

/// The answer to one request of the cross-promotion and rewards client: an error code of the
/// client's own table, the message of a failure, and the user data of the request it answers.
class QVOperationResultEvent : public platform::Event {
public:
    static constexpr int ERR_NOERR = 0;
    static constexpr int ERR_INVALID_REQUEST = 1;
    static constexpr int ERR_NETWORK = 2;
    static constexpr int ERR_INTERNAL = 3;

    int errCode() const { return m_errCode; }
    const std::string& errMessage() const { return m_errMessage; }
    const nlohmann::json& data() const { return m_data; }

    /// The client's code for a JSON-RPC result code: malformed requests are the caller's fault,
    /// everything else that failed (the server's own codes included) counts as the network's.
    static int errorCodeFor(int rpcCode);

protected:
    QVOperationResultEvent(std::string type, int errCode, std::string errMessage,
                           nlohmann::json data)
        : Event(std::move(type)), m_errCode(errCode), m_errMessage(std::move(errMessage)),
          m_data(std::move(data)) {}

private:
    int m_errCode;
    std::string m_errMessage;
    nlohmann::json m_data;
};

} // namespace mobile
