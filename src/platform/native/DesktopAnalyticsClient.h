#pragma once

#include "platform/native/IAnalyticsClient.h"

namespace platform {

/// The analytics service has no desktop client: it says it is not supported, and anything else
/// throws NotSupportedError.
class DesktopAnalyticsClient final : public IAnalyticsClient {
public:
    bool isSupported() const override { return false; }
    void setSessionContinueSeconds(int seconds) override;
    void startSession(const std::string& key) override;
    void logEvent(const std::string& name) override;
    void logEvent(const std::string& name, const nlohmann::json& params) override;
};

} // namespace platform
