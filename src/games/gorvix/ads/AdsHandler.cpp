/*
 * Starts analytics and two ad networks from the settings, then gives full-screen requests to the
 * networks in turn. configure() has to run before init(), which fills s_video and starts
 * AdMobShell. A request stores its callback and attaches s_endListener to the source that will
 * announce the end; finishFullScreen then drops both and runs the callback. There is one listener
 * and one callback in static state, so only one full-screen request can be pending at a time.
 */
#include "games/gorvix/ads/AdsHandler.h"

#include "games/gorvix/ads/AdMobShell.h"
#include "games/gorvix/utils/Helper.h"
#include "mobile/QVAppNetwork/initQVNetwork.h"
#include "mobile/util/Device.h"
#include "mobile/util/QVEvents.h"
#include "platform/native/AdEvent.h"

namespace gorvix {

const platform::Settings* AdsHandler::s_settings = nullptr;
platform::IVideoAdNetwork* AdsHandler::s_videoNetwork = nullptr;
std::shared_ptr<platform::IVideoAdClient> AdsHandler::s_video;
// The type is flipped before it is used, so the first request after start-up or reset() goes to
// AD_TYPE_ADMOB.
unsigned AdsHandler::s_nextFsAdType = AD_TYPE_VUNGLE;
std::function<void()> AdsHandler::s_videoCallback;
platform::ScopedListener AdsHandler::s_endListener;

namespace {
std::optional<std::string> nonEmpty(std::string text) {
    if (text.empty())
        return std::nullopt;
    return text;
}

// Without settings every key reads as empty text, so init() can run unconfigured.
std::string setting(const platform::Settings* settings, const std::string& key) {
    return settings ? settings->getString(key) : std::string();
}
} // namespace

void AdsHandler::configure(const platform::Settings* settings,
                           platform::IVideoAdNetwork* videoNetwork) {
    s_settings = settings;
    s_videoNetwork = videoNetwork;
}

// The app id and secret follow a store flavour first and the operating system otherwise, while the
// analytics key follows the flavour alone. With flavour "ios" on an Android device, appId comes
// from "editions.android.appId" and flurryId from "analytics.keys.ios". On any other system
// without a store flavour, appId stays 0 and there is no secret.
AdsHandler::Edition AdsHandler::chooseEdition(const platform::Settings& settings) {
    Edition edition;
    std::string flavour = settings.getString("flavour", "android");
    std::string idEdition;
    if (flavour == "kindle" || flavour == "nook")
        idEdition = flavour;
    else if (mobile::Device::os() == mobile::Device::ANDROID)
        idEdition = "android";
    else if (mobile::Device::os() == mobile::Device::IOS)
        idEdition = "ios";
    if (!idEdition.empty()) {
        edition.appId = settings.getInt("editions." + idEdition + ".appId", 0);
        edition.appSecret = nonEmpty(settings.getString("editions." + idEdition + ".appSecret"));
    }
    if (flavour == "kindle" || flavour == "nook" || flavour == "android" || flavour == "ios")
        edition.flurryId = nonEmpty(settings.getString("analytics.keys." + flavour));
    return edition;
}

void AdsHandler::init() {
    Edition edition = s_settings ? chooseEdition(*s_settings) : Edition();
    mobile::initQVNetwork(edition.appId, edition.appSecret, edition.flurryId);

    // The reset right after the report is there to keep one record from being reported twice.
    if (auto record = Helper::LastLevelData()) {
        mobile::QVEvents::debug("LastPlayedLevel", *record);
        Helper::resetLastLevelData();
    }

    // Each network starts in its own try block, so a failure in one still lets the other start.
    try {
        s_video = s_videoNetwork
                      ? s_videoNetwork->create({setting(s_settings, "ads.video.iosAppId"),
                                                setting(s_settings, "ads.video.androidAppId")})
                      : nullptr;
    } catch (const std::exception&) {
        s_video.reset();
    }
    mobile::QVEvents::debug(s_video ? "vungle init" : "vungle not inited");

    try {
        std::string publisher = setting(s_settings, "ads.interstitial.publisherId");
        AdMobShell::initAdMob(publisher, publisher,
                              setting(s_settings, "ads.interstitial.bannerAndroid"),
                              setting(s_settings, "ads.interstitial.bannerIos"));
        mobile::QVEvents::debug("admob init");
    } catch (const std::exception&) {
        mobile::QVEvents::debug("admob not inited");
    }
}

void AdsHandler::finishFullScreen() {
    s_endListener.reset();
    // The callback is moved out and the member cleared before the call, so a callback that asks
    // for another ad can store a new one without it being wiped here.
    auto callback = std::move(s_videoCallback);
    s_videoCallback = nullptr;
    if (callback)
        callback();
}

bool AdsHandler::showFullScreenAd(std::function<void()> callback) {
    s_videoCallback = std::move(callback);
    // The turn passes even when the chosen network has no ad: after a false answer the next
    // request goes to the other network, and this call makes no second try itself.
    s_nextFsAdType = s_nextFsAdType == AD_TYPE_VUNGLE ? AD_TYPE_ADMOB : AD_TYPE_VUNGLE;
    if (s_nextFsAdType == AD_TYPE_VUNGLE) {
        if (!s_video)
            return false;
        // The native client may fail in any call; the caller then hears "no ad", as if none
        // was available, and is never left waiting for an end that cannot come.
        try {
            if (!s_video->isAdAvailable()) {
                mobile::QVEvents::debug("vungle no ads");
                return false;
            }
            // Attached before playAd so that an end announced during that call is still heard.
            s_endListener = platform::ScopedListener(*s_video, platform::AdEvent::AD_FINISHED,
                                                     [](platform::Event&) { finishFullScreen(); });
            s_video->playAd(true);
        } catch (const std::exception&) {
            s_endListener.reset();
            s_videoCallback = nullptr;
            mobile::QVEvents::debug("vungle no ads");
            return false;
        }
        mobile::QVEvents::debug("vungle show ad");
        return true;
    }
    if (!AdMobShell::adMob())
        return false;
    // adMob() being true means initAdMob has already made the dispatcher, so it can be
    // dereferenced here.
    s_endListener =
        platform::ScopedListener(*AdMobShell::dispatcher(), AdMobShell::EVENT_FULLSCREEN_AD_CLOSED,
                                 [](platform::Event&) { finishFullScreen(); });
    bool coming =
        AdMobShell::showFullScreenAd(setting(s_settings, "ads.interstitial.interstitialAndroid"),
                                     setting(s_settings, "ads.interstitial.interstitialIos"));
    if (!coming)
        s_endListener.reset();
    return coming;
}

void AdsHandler::clear() {
    s_endListener.reset();
}

void AdsHandler::showAdMobAd(int horizontal, int vertical, bool hideOnLeave) {
    AdMobShell::showAd(horizontal, vertical, hideOnLeave);
}

void AdsHandler::hideAdMobAd() {
    AdMobShell::hideAd();
}

void AdsHandler::setAdsSound(bool on) {
    if (!s_video)
        return;
    try {
        s_video->setSoundEnabled(on);
    } catch (const std::exception&) {
    }
}

bool AdsHandler::isAdMobInited() {
    return AdMobShell::adMob();
}

void AdsHandler::reset() {
    // The listener goes first, because s_video and the shell's dispatcher, the two sources it may
    // be attached to, are released below.
    s_endListener.reset();
    s_settings = nullptr;
    s_videoNetwork = nullptr;
    s_video.reset();
    s_nextFsAdType = AD_TYPE_VUNGLE;
    s_videoCallback = nullptr;
    AdMobShell::reset();
}

} // namespace gorvix
