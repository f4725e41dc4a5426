#pragma once

#include "platform/core/Event.h"

namespace platform {

/// News from an ad network: a full-screen ad or banner dismissed, one that failed to arrive
/// (each telling whether it was the interstitial), the user leaving the app through an ad, or a
/// video ad that finished.
class AdEvent : public Event {
public:
    static constexpr const char* DISMISSED = "adDismissed";
    static constexpr const char* FAILED_TO_RECEIVE = "adFailedToReceive";
    static constexpr const char* LEAVE_APPLICATION = "adLeaveApplication";
    static constexpr const char* AD_FINISHED = "adFinished";

    explicit AdEvent(std::string type, bool isInterstitial = false)
        : Event(std::move(type)), m_isInterstitial(isInterstitial) {}

    bool isInterstitial() const { return m_isInterstitial; }

private:
    bool m_isInterstitial;
};

} // namespace platform
