#pragma once

#include "mobile/QVAppNetwork/events/QVOperationResultEvent.h"

namespace mobile {

/// Whether the install reward can be claimed, with the server's reward object (its "amount"
/// is what the rewards screen shows); the reward is null after an error.
class QVIncentivesStatusEvent : public QVOperationResultEvent {
public:
    static constexpr const char* INCENTIVES_STATUS = "incentives_status";
    static constexpr int STATUS_UNKNOWN = 0;
    static constexpr int STATUS_AVAILABLE = 1;
    static constexpr int STATUS_TAKEN = 2;

    QVIncentivesStatusEvent(int status, nlohmann::json reward, int errCode, std::string errMessage,
                            nlohmann::json data)
        : QVOperationResultEvent(INCENTIVES_STATUS, errCode, std::move(errMessage),
                                 std::move(data)),
          m_status(status), m_reward(std::move(reward)) {}

    int status() const { return m_status; }
    const nlohmann::json& reward() const { return m_reward; }

private:
    int m_status;
    nlohmann::json m_reward;
};

} // namespace mobile
