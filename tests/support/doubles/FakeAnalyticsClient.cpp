/*
 * Turns each analytics call into one entry of a single ordered list, through record(), which tests
 * then read back.
 */
#include "support/doubles/FakeAnalyticsClient.h"

#include <stdexcept>

namespace platform {

void FakeAnalyticsClient::record(Call call) {
    // The throw comes before the push, so a failed call leaves no entry.
    if (m_failing)
        throw std::runtime_error("analytics client failed");
    m_calls.push_back(std::move(call));
}

void FakeAnalyticsClient::setSessionContinueSeconds(int seconds) {
    record({Call::Kind::SetSessionContinueSeconds, {}, seconds, nullptr});
}

void FakeAnalyticsClient::startSession(const std::string& key) {
    record({Call::Kind::StartSession, key, 0, nullptr});
}

void FakeAnalyticsClient::logEvent(const std::string& name) {
    record({Call::Kind::LogEvent, name, 0, nullptr});
}

void FakeAnalyticsClient::logEvent(const std::string& name, const nlohmann::json& params) {
    // An empty object passed as params stays distinct from the null that the overload without them
    // stores.
    record({Call::Kind::LogEvent, name, 0, params});
}

std::vector<std::string> FakeAnalyticsClient::eventNames() const {
    std::vector<std::string> names;
    for (const Call& call : m_calls)
        if (call.kind == Call::Kind::LogEvent)
            names.push_back(call.text);
    return names;
}

} // namespace platform
