#pragma once

#include "platform/core/Settings.h"
#include "platform/native/IVideoAdClient.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace gorvix {

/// Starts what the app starts once (analytics, the maker's service, both ad networks) and
/// serves full-screen ads, alternating between the two networks, and banners.
class AdsHandler {
public:
    static constexpr unsigned AD_TYPE_VUNGLE = 0;
    static constexpr unsigned AD_TYPE_ADMOB = 1;

    /// The per-edition values and the video network; the application sets them before init.
    static void configure(const platform::Settings* settings,
                          platform::IVideoAdNetwork* videoNetwork);

    static void init();
    /// True when an ad is on its way and `callback` will be called once when it ends.
    static bool showFullScreenAd(std::function<void()> callback = {});
    /// Forgets the pending full-screen request: its end calls nothing.
    static void clear();
    static void showAdMobAd(int horizontal, int vertical, bool hideOnLeave = false);
    static void hideAdMobAd();
    static void setAdsSound(bool on);
    static bool isAdMobInited();

    /// The edition's choices, by the flavour word and the operating system.
    struct Edition {
        int appId = 0;
        std::optional<std::string> appSecret;
        std::optional<std::string> flurryId;
    };
    static Edition chooseEdition(const platform::Settings& settings);

    static void reset();

private:
    static void finishFullScreen();

    static const platform::Settings* s_settings;
    static platform::IVideoAdNetwork* s_videoNetwork;
    static std::shared_ptr<platform::IVideoAdClient> s_video;
    static unsigned s_nextFsAdType;
    static std::function<void()> s_videoCallback;
    static platform::ScopedListener s_endListener;
};

} // namespace gorvix
