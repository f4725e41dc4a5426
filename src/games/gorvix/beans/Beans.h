#pragma once

#include "mobile/util/IApplicationMetrics.h"
#include "platform/audio/IAudioBackend.h"
#include "platform/core/Clock.h"
#include "platform/core/Settings.h"
#include "platform/inject/Injector.h"
#include "platform/storage/PackagedFiles.h"
#include "platform/storage/StoreRegistry.h"

#include <functional>
#include <optional>
#include <string>

namespace gorvix {

/// The container's bean over named local storage: one named store, found by bean id.
struct SharedObject {
    platform::LocalStore& data;
};

/// The shared services, created in this order under these ids: "scaler", "gameData",
/// "soundPlayer", "actionsHandler", "rateApp", "sharedObject_rate".
class Beans {
public:
    /// What the beans reach beyond one another: the run's services, and where the action
    /// handler and the rate prompt send the player (the screens and popups they open).
    struct Context {
        const mobile::IApplicationMetrics& metrics;
        platform::StoreRegistry& stores;
        const platform::PackagedFiles& files;
        platform::IAudioBackend& audio;
        const platform::Settings& settings;
        const platform::IClock& clock;
        std::function<void(const std::string& url)> openUrl;
        std::function<void()> openMoreGamesPopup;
        std::function<void(std::optional<std::string> installDate)> pushRewards;
        std::function<void()> openRatePopup;
    };

    static void declare(platform::Injector& injector, Context context);
};

} // namespace gorvix
