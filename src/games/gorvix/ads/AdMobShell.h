#pragma once

#include "platform/core/EventDispatcher.h"
#include "platform/native/IInterstitialAdClient.h"

#include <memory>
#include <string>
#include <vector>

namespace gorvix {

/// Wraps the interstitial network's client: banners, and full-screen interstitials whose end
/// (closed or failed to arrive) is announced as "ev_fs_ad_closed".
class AdMobShell {
public:
    static constexpr const char* EVENT_FULLSCREEN_AD_CLOSED = "ev_fs_ad_closed";

    /// The client to start; the application sets it before start-up.
    static void setClient(platform::IInterstitialAdClient* client) { s_client = client; }

    static void initAdMob(const std::string& publisherAndroid, const std::string& publisherIos,
                          const std::string& bannerAndroid, const std::string& bannerIos);
    static void showAd(int horizontal, int vertical, bool hideOnLeave);
    /// True when the interstitial is on its way; false when the network refused.
    static bool showFullScreenAd(const std::string& interstitialAndroid,
                                 const std::string& interstitialIos);
    static void hideAd();
    static platform::EventDispatcher* dispatcher() { return s_dispatcher.get(); }
    static bool adMob() { return s_adMob; }
    static void reset();

private:
    static platform::IInterstitialAdClient* s_client;
    static std::unique_ptr<platform::EventDispatcher> s_dispatcher;
    static bool s_adMob;
    static bool s_hideLastAdOnClick;
    static std::vector<platform::ScopedListener> s_listeners;
};

} // namespace gorvix
