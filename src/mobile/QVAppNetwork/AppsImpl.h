#pragma once

#include "mobile/QVAppNetwork/IJSONRpcProxy.h"
#include "platform/core/EventDispatcher.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace platform {
class IClock;
class IHttpClient;
class Scheduler;
} // namespace platform

namespace mobile {

class AppInfo;
class JSONRpcEvent;

/// What the cross-promotion client needs of the application. The application wires the real
/// HTTP client, URL opener and loop; tests give fakes.
struct AppsCollaborators {
    /// Fetches the promoted apps' pictures.
    platform::IHttpClient* pictures = nullptr;
    /// Opens a web address in the system browser.
    std::function<void(const std::string& url)> openUrl;
    /// Opens the e-book store's page of an item; the device bridge's store call when unset.
    std::function<void(const std::string& ean)> openStore;
    /// Runs the browser opening a little later, so the click's own handling ends first; without
    /// it the browser opens at once.
    platform::Scheduler* scheduler = nullptr;
    /// Spaces click reports; without it every click is reported.
    const platform::IClock* clock = nullptr;
};

/// The client of the maker's cross-promotion and rewards service: the promoted-app list, the
/// display and click reports of its items, and the install reward's status and claim. Every
/// request is answered by one result event on this dispatcher. The list needs a session, made
/// on the first request; requests made while it is being made collapse into the newest one.
class AppsImpl : public platform::EventDispatcher {
public:
    static constexpr const char* CONNECT_USER_DATA = "connect";
    static constexpr std::int64_t MIN_CLICK_IVL = 10'000;
    static constexpr double OPEN_DELAY_MS = 200;

    AppsImpl(IJSONRpcProxy& proxy, AppsCollaborators collaborators);
    ~AppsImpl() override;

    void setCollaborators(AppsCollaborators collaborators);

    void getAds(unsigned adType, unsigned count, unsigned width = 0, unsigned height = 0,
                const nlohmann::json& userData = nullptr);
    void onDisplayAd(const AppInfo& item);
    void onClickAd(const AppInfo& item);

    void getIncentivesStatus(const nlohmann::json& userData = nullptr);
    void getIncentivesReward(const std::string& userId, const std::string& password,
                             const nlohmann::json& userData = nullptr);

    bool connected() const { return m_sessionId.has_value(); }
    /// False once the JSON-RPC client it was made over has gone (the service was reset).
    bool proxyAlive() const { return !m_proxyLife.expired(); }
    int uniqueNumber() const { return m_uniqueNumber; }

    /// The wanted picture size in one number: the height's low 16 bits above the width's.
    static std::uint32_t adSize(unsigned width, unsigned height);

private:
    struct GetAdsParams {
        unsigned adType;
        unsigned count;
        unsigned width;
        unsigned height;
        nlohmann::json userData;
    };

    void connect();
    void requestAds(const GetAdsParams& params);
    nlohmann::json signedParams(nlohmann::json params) const;
    /// Builds a display or click report; each one uses up a unique number.
    nlohmann::json report(const AppInfo& item);
    void openTarget(const std::string& onclickUrl);

    void onResult(const JSONRpcEvent& event);
    void answerAds(const JSONRpcEvent& event);
    void answerStatus(const JSONRpcEvent& event);
    void answerReward(const JSONRpcEvent& event);
    void answerConnect(const JSONRpcEvent& event);
    void failConnect(int errCode, const std::string& message);

    IJSONRpcProxy& m_proxy;
    std::weak_ptr<const bool> m_proxyLife;
    AppsCollaborators m_collaborators;
    platform::ScopedListener m_onResult;

    std::optional<std::string> m_sessionId;
    int m_uniqueNumber = 0;
    std::optional<GetAdsParams> m_getAdsParams;
    std::optional<std::string> m_pendingAppsRequestID;
    std::optional<std::string> m_pendingIncentivesStatusRequestID;
    std::optional<std::string> m_pendingIncentivesRewardRequestID;
    int m_cachedIncentivesState;
    nlohmann::json m_cachedIncentivesReward = nlohmann::json::object();
    std::map<std::string, std::int64_t> m_lastClickedAds;
};

} // namespace mobile
