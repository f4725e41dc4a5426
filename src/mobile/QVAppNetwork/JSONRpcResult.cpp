/*
 * Stores the outcome of one call; the success constructor delegates to the general one, so both
 * pass the user data through normaliseUserData.
 */
#include "mobile/QVAppNetwork/JSONRpcResult.h"

#include "mobile/QVAppNetwork/util/JsonTruth.h"

namespace mobile {

// A listener can thus look up members without a null test when the caller gave no user data.
nlohmann::json JSONRpcResult::normaliseUserData(const nlohmann::json& userData) {
    return !jsonTestsTrue(userData) ? nlohmann::json::object() : userData;
}

JSONRpcResult::JSONRpcResult(nlohmann::json data, const nlohmann::json& userData)
    : JSONRpcResult(SUCCESS, std::string("Success"), std::move(data), userData) {}

JSONRpcResult::JSONRpcResult(int code, std::optional<std::string> message, nlohmann::json data,
                             const nlohmann::json& userData)
    : m_code(code), m_message(std::move(message)), m_data(std::move(data)),
      m_userData(normaliseUserData(userData)) {}

} // namespace mobile
