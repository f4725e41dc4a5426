#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace platform {

/// The outside analytics service's client, as far as the game uses it. Any call but
/// isSupported() may throw; the game then turns analytics off for the run.
class IAnalyticsClient {
public:
    virtual ~IAnalyticsClient() = default;
    virtual bool isSupported() const = 0;
    /// A return to the app within this time continues the same analytics session.
    virtual void setSessionContinueSeconds(int seconds) = 0;
    virtual void startSession(const std::string& key) = 0;
    virtual void logEvent(const std::string& name) = 0;
    /// `params` is a flat object of named values.
    virtual void logEvent(const std::string& name, const nlohmann::json& params) = 0;
};

} // namespace platform
