/*
 * Forwards each call to the client that AppsInstance hands out and keeps no state here; the list
 * comes back as an event, so a listener must be on the dispatcher before it arrives.
 */
#include "mobile/QVAppNetwork/QVApps.h"

#include "mobile/QVAppNetwork/AppsInstance.h"

namespace mobile {

platform::EventDispatcher& QVApps::dispatcher() {
    return AppsInstance::get();
}

void QVApps::getAds(unsigned adType, unsigned count, unsigned width, unsigned height,
                    const nlohmann::json& userData) {
    AppsInstance::get().getAds(adType, count, width, height, userData);
}

void QVApps::onDisplayAd(const AppInfo& item) {
    AppsInstance::get().onDisplayAd(item);
}

void QVApps::onClickAd(const AppInfo& item) {
    AppsInstance::get().onClickAd(item);
}

void QVApps::configure(AppsCollaborators collaborators) {
    AppsInstance::configure(std::move(collaborators));
}

void QVApps::reset() {
    AppsInstance::reset();
}

} // namespace mobile
