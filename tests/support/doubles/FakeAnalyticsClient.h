#pragma once

#include "platform/native/IAnalyticsClient.h"

#include <string>
#include <vector>

namespace platform {

/// Records what the game sends to analytics. Supported unless told otherwise; can be made to
/// throw on its calls, as a broken native client would.
class FakeAnalyticsClient final : public IAnalyticsClient {
public:
    struct Call {
        enum class Kind { SetSessionContinueSeconds, StartSession, LogEvent };
        Kind kind;
        /// The key for StartSession, the event name for LogEvent.
        std::string text;
        int seconds = 0;
        /// Null when the event was logged without parameters.
        nlohmann::json params;
    };

    explicit FakeAnalyticsClient(bool supported = true) : m_supported(supported) {}

    bool isSupported() const override { return m_supported; }
    void setSessionContinueSeconds(int seconds) override;
    void startSession(const std::string& key) override;
    void logEvent(const std::string& name) override;
    void logEvent(const std::string& name, const nlohmann::json& params) override;

    void setSupported(bool supported) { m_supported = supported; }
    /// Every call but isSupported() throws from now on.
    void setFailing(bool failing) { m_failing = failing; }

    const std::vector<Call>& calls() const { return m_calls; }
    /// The names of the logged events, in order.
    std::vector<std::string> eventNames() const;
    void clear() { m_calls.clear(); }

private:
    void record(Call call);

    bool m_supported;
    bool m_failing = false;
    std::vector<Call> m_calls;
};

} // namespace platform
