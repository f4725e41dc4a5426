#pragma once

#include <optional>
#include <string>

namespace mobile {

/// Starts the analytics wrapper with its key, then the maker's service with the application
/// id and secret (and the endpoint, when one is given; otherwise the endpoint setting).
void initQVNetwork(int appId, const std::optional<std::string>& appSecret,
                   const std::optional<std::string>& flurryKey = std::nullopt,
                   const std::optional<std::string>& endpoint = std::nullopt);

} // namespace mobile
