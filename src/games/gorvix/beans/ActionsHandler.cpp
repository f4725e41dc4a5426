/*
 * Turns events from the shared dispatcher into calls on the ads handler and on the functions in
 * Targets. bindHandlers has to run before any event is heard. The rate and buy actions work out a
 * link from the settings, the flavour and the operating system, then share openOrMoreGames, where
 * no link, an empty link and a real link have three different outcomes. A target that is not set
 * is skipped.
 */
#include "games/gorvix/beans/ActionsHandler.h"

#include "games/gorvix/ads/AdsHandler.h"
#include "games/gorvix/events/GameDataEvent.h"
#include "mobile/events/ActionEvent.h"
#include "mobile/util/Device.h"
#include "mobile/util/QVEvents.h"

namespace gorvix {

using mobile::ActionEvent;
using mobile::Device;

// Game data, stores and settings are kept by reference, so they must outlive the handler.
ActionsHandler::ActionsHandler(IGameData& gameData, platform::StoreRegistry& stores,
                               const platform::Settings& settings, Targets targets)
    : m_gameData(gameData), m_stores(stores), m_settings(settings), m_targets(std::move(targets)) {}

void ActionsHandler::bindHandlers(platform::EventDispatcher& shared) {
    // Each listener captures this, so the handler must not move while m_handlers holds them.
    auto bind = [this, &shared](const char* type, void (ActionsHandler::*handler)()) {
        m_handlers.emplace_back(shared, type,
                                [this, handler](platform::Event&) { (this->*handler)(); });
    };
    bind(ActionEvent::INIT_INCENTIVES, &ActionsHandler::onInitApp);
    bind(ActionEvent::MORE_GAMES, &ActionsHandler::onActionMoreGames);
    bind(ActionEvent::GET_REWARD, &ActionsHandler::onActionGetReward);
    bind(ActionEvent::RATE_APP_NOW, &ActionsHandler::onActionRateAppNow);
    bind(ActionEvent::BUY_FULL_VERSION, &ActionsHandler::onBuyFullVersion);
    bind(GameDataEvent::MUSIC_CHANGE, &ActionsHandler::onMusicChange);
}

std::string ActionsHandler::setting(const std::string& key) const {
    return m_settings.getString(key);
}

std::string ActionsHandler::flavour() const {
    return m_settings.getString("flavour", "android");
}

void ActionsHandler::onInitApp() {
    AdsHandler::init();
}

void ActionsHandler::onActionMoreGames() {
    if (m_targets.openMoreGamesPopup)
        m_targets.openMoreGamesPopup();
}

void ActionsHandler::onActionGetReward() {
    std::optional<std::string> installDate;
    // The date is read on Android only; elsewhere, or when the stored value is not text, the
    // rewards target is still called, with no date.
    if (Device::os() == Device::ANDROID) {
        auto value = m_stores.open("gorvix").get("installDate");
        if (value && value->is_string())
            installDate = value->get<std::string>();
    }
    if (m_targets.pushRewards)
        m_targets.pushRewards(installDate);
}

std::optional<std::string> ActionsHandler::ratingLink() const {
    std::string f = flavour();
    // The store flavours are tested before the system, so a kindle or nook build gets its own
    // store's link on any system.
    if (f == "kindle")
        return setting("stores.amazonAppLink") + setting("stores.amazonAppProductId");
    if (f == "nook")
        return setting("stores.nookLinkManagerLink") + setting("stores.nookLinkManagerId");
    if (Device::os() == Device::IOS) {
        // The empty check keeps two unset keys from matching each other and passing for the paid
        // edition.
        bool paid = !setting("system.appId").empty() && setting("system.appId") == setting("stores.paidAppId");
        return setting("stores.itunesLink") +
               setting(paid ? "stores.iosPaidStoreId" : "stores.iosFreeStoreId");
    }
    if (Device::os() == Device::ANDROID)
        return setting("stores.androidDetailsLink") + setting("system.appId");
    return std::nullopt;
}

// Unlike ratingLink, this asks for the system first: flavour "kindle" on iOS gives the iTunes link
// here but the Amazon link there.
std::optional<std::string> ActionsHandler::buyLink() const {
    if (Device::os() == Device::IOS)
        return setting("stores.itunesLink") + setting("stores.iosPaidStoreId");
    if (Device::os() == Device::ANDROID) {
        std::string f = flavour();
        if (f == "kindle")
            return setting("stores.amazonWebLink") + setting("stores.amazonWebProductId");
        if (f == "nook")
            return setting("stores.bnWebLink") + setting("stores.bnWebProductId");
        if (f == "android")
            return setting("stores.androidDetailsLink") + setting("stores.paidAppId");
        return std::string(); // opens nothing
    }
    return std::nullopt;
}

// No link opens the more-games popup, while empty text does nothing at all. On Android with
// flavour "ios", buyLink gives empty text, so the buy action opens neither a page nor the popup.
void ActionsHandler::openOrMoreGames(const std::optional<std::string>& link) {
    if (!link) {
        onActionMoreGames();
        return;
    }
    if (!link->empty() && m_targets.openUrl)
        m_targets.openUrl(*link);
}

void ActionsHandler::onActionRateAppNow() {
    mobile::QVEvents::rateButton();
    openOrMoreGames(ratingLink());
}

void ActionsHandler::onBuyFullVersion() {
    openOrMoreGames(buyLink());
}

void ActionsHandler::onMusicChange() {
    // The value is read from the game data now, not taken from the event.
    AdsHandler::setAdsSound(m_gameData.music());
}

} // namespace gorvix
