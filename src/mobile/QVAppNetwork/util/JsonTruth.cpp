/*
 * Decides truth by the value's JSON type, one branch each; arrays and objects fall through to
 * true.
 */
#include "mobile/QVAppNetwork/util/JsonTruth.h"

#include <cmath>

namespace mobile {

bool jsonTestsTrue(const nlohmann::json& v) {
    if (v.is_null())
        return false;
    if (v.is_boolean())
        return v.get<bool>();
    if (v.is_number()) {
        // One conversion serves signed, unsigned and floating numbers.
        double d = v.get<double>();
        return d != 0 && !std::isnan(d);
    }
    if (v.is_string())
        return !v.get_ref<const std::string&>().empty();
    return true;
}

} // namespace mobile
