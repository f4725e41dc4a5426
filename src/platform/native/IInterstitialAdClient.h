#pragma once

#include "platform/core/EventDispatcher.h"
#include "platform/native/AdEvent.h"

#include <string>

namespace platform {

/// Where a banner sits, across and down.
enum class AdAlign { Left, Center, Right, Top, Bottom };

/// The client of the network that serves banners and full-screen interstitials. Its news comes
/// as AdEvent DISMISSED, FAILED_TO_RECEIVE and LEAVE_APPLICATION. Any call but isSupported() may
/// throw; the game swallows that.
class IInterstitialAdClient : public EventDispatcher {
public:
    virtual bool isSupported() const = 0;
    virtual void init(const std::string& publisherIdAndroid, const std::string& publisherIdIos) = 0;
    virtual void setBannerUnitIds(const std::string& android, const std::string& ios) = 0;
    virtual void showBanner(AdAlign horizontal, AdAlign vertical) = 0;
    virtual void hideBanner() = 0;
    virtual void loadInterstitial(const std::string& android, const std::string& ios,
                                  bool showWhenLoaded) = 0;
};

} // namespace platform
