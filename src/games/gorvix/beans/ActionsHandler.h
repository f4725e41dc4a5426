#pragma once

#include "games/gorvix/data/IGameData.h"
#include "platform/core/EventDispatcher.h"
#include "platform/core/Settings.h"
#include "platform/storage/StoreRegistry.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace gorvix {

/// Answers the app-level actions: starts the ad and network services, opens the more-games
/// popup and the rewards screen, and leaves the app for a store page to rate the game or to buy
/// the paid edition. Keeps the ads' sound in step with the music setting.
class ActionsHandler {
public:
    /// Where the handler's answers go: the system browser, the popup layer, the navigator.
    struct Targets {
        std::function<void(const std::string& url)> openUrl;
        std::function<void()> openMoreGamesPopup;
        std::function<void(std::optional<std::string> installDate)> pushRewards;
    };

    ActionsHandler(IGameData& gameData, platform::StoreRegistry& stores,
                   const platform::Settings& settings, Targets targets);

    void bindHandlers(platform::EventDispatcher& shared);

    void onInitApp();
    void onActionMoreGames();
    void onActionGetReward();
    void onActionRateAppNow();
    void onBuyFullVersion();
    void onMusicChange();

    /// The links as chosen now, by the flavour word and the operating system; nothing when the
    /// more-games popup stands in for a store.
    std::optional<std::string> ratingLink() const;
    std::optional<std::string> buyLink() const;

private:
    std::string setting(const std::string& key) const;
    std::string flavour() const;
    void openOrMoreGames(const std::optional<std::string>& link);

    IGameData& m_gameData;
    platform::StoreRegistry& m_stores;
    const platform::Settings& m_settings;
    Targets m_targets;
    std::vector<platform::ScopedListener> m_handlers;
};

} // namespace gorvix
