/*
 * Starts analytics first and the remote service second, passing the optional values on unchanged,
 * so an absent one arrives as an empty optional.
 */
#include "mobile/QVAppNetwork/initQVNetwork.h"

#include "mobile/QVAppNetwork/BaseRemoteService.h"
#include "mobile/util/FlurryStats.h"

namespace mobile {

void initQVNetwork(int appId, const std::optional<std::string>& appSecret,
                   const std::optional<std::string>& flurryKey,
                   const std::optional<std::string>& endpoint) {
    FlurryStats::init(flurryKey);
    BaseRemoteService::initApp(appId, appSecret, endpoint);
}

} // namespace mobile
