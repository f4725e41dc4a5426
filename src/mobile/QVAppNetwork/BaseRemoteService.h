#pragma once

#include "mobile/QVAppNetwork/IJSONRpcProxy.h"
#include "mobile/QVAppNetwork/Stats.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <string>

namespace mobile {

/// The maker's service as the rest of the game sees it: the application id and secret, the
/// one JSON-RPC client, and the signing of call parameters. The secret is kept here only; it is
/// never logged.
class BaseRemoteService {
public:
    /// Starts the service once: only the first call with a secret counts. Without an endpoint
    /// the default endpoint setting is used.
    static void initApp(int appId, const std::optional<std::string>& appSecret,
                        const std::optional<std::string>& endpoint = std::nullopt);
    static int appId() { return s_appId; }
    static bool started() { return s_appSecret.has_value(); }

    /// The device record of this device, made anew on each read.
    static nlohmann::json deviceInfo();

    /// The single client, made on first use.
    static IJSONRpcProxy& RPCProxy();

    /// HMAC-MD5 of the parameters' canonical text, keyed with the secret: 32 hex digits.
    static std::string getHmac(const nlohmann::json& params);
    /// The canonical text that is signed: values and sorted member names run together.
    static std::string makeString(const nlohmann::json& value);
    /// HMAC-MD5 over `text` with `key`, as lower-case hex.
    static std::string hmacMd5Hex(const std::string& key, const std::string& text);

    /// Statistics entry points: each adds its record to the recorder, and does nothing while
    /// the service is not started.
    static void userAction();
    static void action(const std::string& name,
                       const std::optional<std::string>& arg = std::nullopt);
    static void startLevel(const std::string& levelId);
    static void finishLevel(const std::string& levelId, int score, int starsPercent, bool isFinal);
    /// The recorder, once the service has started with an environment for it.
    static Stats* stats() { return s_stats.get(); }
    /// What the recorder needs of the app; without it initApp makes no recorder.
    static void setStatsEnvironment(StatsEnvironment env) { s_statsEnvironment = std::move(env); }

    /// How calls leave the process; the application sets it before the service starts.
    static void setTransport(JSONRpcTransport transport);
    static void setDefaultEndpoint(const std::string& url) { s_defaultEndpoint = url; }
    /// Forgets everything; for tests.
    static void reset();

private:
    static std::unique_ptr<IJSONRpcProxy> s_proxy;
    static int s_appId;
    static std::optional<std::string> s_appSecret;
    static std::string s_defaultEndpoint;
    static JSONRpcTransport s_transport;
    static std::unique_ptr<Stats> s_stats;
    static std::optional<StatsEnvironment> s_statsEnvironment;
};

} // namespace mobile
