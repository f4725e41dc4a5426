/*
 * Keeps one banner and interstitial client in static state and lets show and hide calls through
 * only once initAdMob has finished. The client's dismissed and failed events both become one
 * closed event on the shell's own dispatcher, where a caller listens for the end of an ad.
 * Exceptions from showing, loading and hiding stop here, while those from starting the client pass
 * on to the caller.
 */
#include "games/gorvix/ads/AdMobShell.h"

#include "games/gorvix/ads/AdAlignments.h"
#include "platform/native/AdEvent.h"

namespace gorvix {

platform::IInterstitialAdClient* AdMobShell::s_client = nullptr;
std::unique_ptr<platform::EventDispatcher> AdMobShell::s_dispatcher;
bool AdMobShell::s_adMob = false;
bool AdMobShell::s_hideLastAdOnClick = false;
std::vector<platform::ScopedListener> AdMobShell::s_listeners;

// Codes are not checked against a direction: 3 gives Top even as the horizontal value, and both 1
// and 9 end at Center.
platform::AdAlign AdAlignments::toAlign(int code) {
    switch (code) {
    case AD_ALIGN_LEFT:
        return platform::AdAlign::Left;
    case AD_ALIGN_RIGHT:
        return platform::AdAlign::Right;
    case AD_ALIGN_TOP:
        return platform::AdAlign::Top;
    case AD_ALIGN_BOTTOM:
        return platform::AdAlign::Bottom;
    default:
        return platform::AdAlign::Center;
    }
}

void AdMobShell::initAdMob(const std::string& publisherAndroid, const std::string& publisherIos,
                           const std::string& bannerAndroid, const std::string& bannerIos) {
    // Made before the support check, so dispatcher() is not null after this call even when the
    // client is absent or unsupported.
    s_dispatcher = std::make_unique<platform::EventDispatcher>();
    if (!s_client || !s_client->isSupported())
        return;
    s_client->init(publisherAndroid, publisherIos);
    auto fullScreenEnded = [](platform::Event& e) {
        // Events that are not an interstitial's are dropped, since they must not release a caller
        // waiting for a full-screen ad.
        if (static_cast<platform::AdEvent&>(e).isInterstitial() && s_dispatcher)
            s_dispatcher->dispatchEvent(platform::Event(EVENT_FULLSCREEN_AD_CLOSED));
    };
    s_listeners.emplace_back(*s_client, platform::AdEvent::DISMISSED, fullScreenEnded);
    s_listeners.emplace_back(*s_client, platform::AdEvent::FAILED_TO_RECEIVE, fullScreenEnded);
    s_listeners.emplace_back(*s_client, platform::AdEvent::LEAVE_APPLICATION, [](platform::Event&) {
        if (s_hideLastAdOnClick)
            hideAd();
    });
    s_client->setBannerUnitIds(bannerAndroid, bannerIos);
    // Set last, so an exception in a step above does not switch the shell on.
    s_adMob = true;
}

void AdMobShell::showAd(int horizontal, int vertical, bool hideOnLeave) {
    if (!s_adMob)
        return;
    try {
        s_client->showBanner(AdAlignments::toAlign(horizontal), AdAlignments::toAlign(vertical));
        // Reached only when showBanner did not throw, so a failed call keeps the earlier banner's
        // choice.
        s_hideLastAdOnClick = hideOnLeave;
    } catch (const std::exception&) {
    }
}

bool AdMobShell::showFullScreenAd(const std::string& interstitialAndroid,
                                  const std::string& interstitialIos) {
    if (!s_adMob)
        return false;
    try {
        s_client->loadInterstitial(interstitialAndroid, interstitialIos, true);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void AdMobShell::hideAd() {
    if (!s_adMob)
        return;
    try {
        s_client->hideBanner();
    } catch (const std::exception&) {
    }
}

void AdMobShell::reset() {
    s_listeners.clear();
    s_client = nullptr;
    s_dispatcher.reset();
    s_adMob = false;
    s_hideLastAdOnClick = false;
}

} // namespace gorvix
