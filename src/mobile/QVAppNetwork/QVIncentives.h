#pragma once

#include "platform/core/EventDispatcher.h"

#include <nlohmann/json.hpp>

#include <string>

namespace mobile {

/// The install reward for the rewards screen: its status (QVIncentivesStatusEvent,
/// "incentives_status") and the claim with the player's account on the maker's site
/// (QVIncentivesResultEvent, "incentives_result"). Shares the cross-promotion client, so it is
/// configured and reset through QVApps.
class QVIncentives {
public:
    static platform::EventDispatcher& dispatcher();
    /// Answered at once from the cache once a reply has given a reward.
    static void getIncentivesStatus(const nlohmann::json& userData = nullptr);
    /// The password goes into this one request only; it is neither kept nor logged.
    static void getIncentivesReward(const std::string& userId, const std::string& password,
                                    const nlohmann::json& userData = nullptr);
};

} // namespace mobile
