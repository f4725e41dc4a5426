#pragma once

#include "mobile/QVAppNetwork/IJSONRpcResult.h"

namespace mobile {

/// A successful reply: its "result" member and the caller's user data.
class JSONRpcResult : public IJSONRpcResult {
public:
    static constexpr int SUCCESS = -1;

    JSONRpcResult(nlohmann::json data, const nlohmann::json& userData);

    const nlohmann::json& data() const override { return m_data; }
    const nlohmann::json& userData() const override { return m_userData; }
    int code() const override { return m_code; }
    const std::optional<std::string>& message() const override { return m_message; }

    /// User data that tests false (null, false, 0, NaN, "") becomes a new empty object.
    static nlohmann::json normaliseUserData(const nlohmann::json& userData);

protected:
    JSONRpcResult(int code, std::optional<std::string> message, nlohmann::json data,
                  const nlohmann::json& userData);

private:
    int m_code;
    std::optional<std::string> m_message;
    nlohmann::json m_data;
    nlohmann::json m_userData;
};

} // namespace mobile
