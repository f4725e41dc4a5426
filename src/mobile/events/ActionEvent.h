#pragma once

#include "platform/core/Event.h"

namespace mobile {

/// App-level actions sent by screens and popups on the shared dispatcher; the action handler and
/// the rate prompt answer them.
class ActionEvent : public platform::Event {
public:
    static constexpr const char* MORE_GAMES = "actionMoreGames";
    static constexpr const char* INIT_INCENTIVES = "initIncentives";
    static constexpr const char* GET_REWARD = "actionGetReward";
    static constexpr const char* BUY_FULL_VERSION = "actionBuyFull";
    static constexpr const char* RATE_APP_NEVER = "actionRateApp_never";
    static constexpr const char* RATE_APP_REMIND_ME = "actionRateApp_remindMe";
    static constexpr const char* RATE_APP_NOW = "actionRateApp_rateNow";

    explicit ActionEvent(std::string type, bool bubbles = false, bool cancelable = false)
        : platform::Event(std::move(type), bubbles, cancelable) {}
};

} // namespace mobile
