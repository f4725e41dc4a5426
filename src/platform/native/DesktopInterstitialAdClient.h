#pragma once

#include "platform/native/IInterstitialAdClient.h"

namespace platform {

/// No ad network runs on this desktop: it says it is not supported, and anything else throws
/// NotSupportedError.
class DesktopInterstitialAdClient final : public IInterstitialAdClient {
public:
    bool isSupported() const override { return false; }
    void init(const std::string& publisherIdAndroid, const std::string& publisherIdIos) override;
    void setBannerUnitIds(const std::string& android, const std::string& ios) override;
    void showBanner(AdAlign horizontal, AdAlign vertical) override;
    void hideBanner() override;
    void loadInterstitial(const std::string& android, const std::string& ios,
                          bool showWhenLoaded) override;
};

} // namespace platform
