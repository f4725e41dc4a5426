/*
 * Refuses each banner and interstitial call by throwing NotSupportedError through one shared
 * helper, whatever the arguments.
 */
#include "platform/native/DesktopInterstitialAdClient.h"

#include "platform/native/NotSupportedError.h"

namespace platform {

namespace {
// Keeps the error's wording in one place; control never comes back to the calling method.
[[noreturn]] void unsupported() {
    throw NotSupportedError("the ad network");
}
} // namespace

void DesktopInterstitialAdClient::init(const std::string&, const std::string&) {
    unsupported();
}
void DesktopInterstitialAdClient::setBannerUnitIds(const std::string&, const std::string&) {
    unsupported();
}
void DesktopInterstitialAdClient::showBanner(AdAlign, AdAlign) {
    unsupported();
}
void DesktopInterstitialAdClient::hideBanner() {
    unsupported();
}
void DesktopInterstitialAdClient::loadInterstitial(const std::string&, const std::string&, bool) {
    unsupported();
}

} // namespace platform
