#pragma once

#include "mobile/QVAppNetwork/AppsImpl.h"

#include <nlohmann/json.hpp>

namespace mobile {

class AppInfo;

/// The cross-promotion list for the more-games popup: ask with getAds, and take the items from
/// the QVAppListEvent ("app_list") that arrives on the dispatcher.
class QVApps {
public:
    static platform::EventDispatcher& dispatcher();
    /// A width or height of 0 asks for the screen's.
    static void getAds(unsigned adType, unsigned count, unsigned width = 0, unsigned height = 0,
                       const nlohmann::json& userData = nullptr);
    /// The items' own reports.
    static void onDisplayAd(const AppInfo& item);
    static void onClickAd(const AppInfo& item);

    /// The application's HTTP client, browser opener, loop and clock; tests give fakes.
    static void configure(AppsCollaborators collaborators);
    /// Forgets the client and its collaborators; for tests.
    static void reset();
};

} // namespace mobile
