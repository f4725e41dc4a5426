#pragma once

#include <nlohmann/json.hpp>

namespace mobile {

/// Whether a JSON value counts as true the way the service's script clients test values:
/// null, false, 0, NaN and the empty text are false; everything else, empty objects too, true.
bool jsonTestsTrue(const nlohmann::json& value);

} // namespace mobile
