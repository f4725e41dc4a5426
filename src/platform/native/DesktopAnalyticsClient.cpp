/*
 * Answers each analytics call by throwing through one shared helper, so callers must ask
 * isSupported() first.
 */
#include "platform/native/DesktopAnalyticsClient.h"

#include "platform/native/NotSupportedError.h"

namespace platform {

namespace {
// Marked as never returning, since it ends in a throw; the arguments are ignored.
[[noreturn]] void unsupported() {
    throw NotSupportedError("the analytics client");
}
} // namespace

void DesktopAnalyticsClient::setSessionContinueSeconds(int) {
    unsupported();
}
void DesktopAnalyticsClient::startSession(const std::string&) {
    unsupported();
}
void DesktopAnalyticsClient::logEvent(const std::string&) {
    unsupported();
}
void DesktopAnalyticsClient::logEvent(const std::string&, const nlohmann::json&) {
    unsupported();
}

} // namespace platform
