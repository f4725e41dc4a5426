#include "mobile/QVAppNetwork/JSONRpcResult.h"

#include <cmath>

namespace mobile {

namespace {
bool testsFalse(const nlohmann::json& v) {
    if (v.is_null())
        return true;
    if (v.is_boolean())
        return !v.get<bool>();
    if (v.is_number()) {
        double d = v.get<double>();
        return d == 0 || std::isnan(d);
    }
    if (v.is_string())
        return v.get_ref<const std::string&>().empty();
    return false;
}
} // namespace

nlohmann::json JSONRpcResult::normaliseUserData(const nlohmann::json& userData) {
    return testsFalse(userData) ? nlohmann::json::object() : userData;
}

JSONRpcResult::JSONRpcResult(nlohmann::json data, const nlohmann::json& userData)
    : JSONRpcResult(SUCCESS, std::string("Success"), std::move(data), userData) {}

JSONRpcResult::JSONRpcResult(int code, std::optional<std::string> message, nlohmann::json data,
                             const nlohmann::json& userData)
    : m_code(code), m_message(std::move(message)), m_data(std::move(data)),
      m_userData(normaliseUserData(userData)) {}

} // namespace mobile
