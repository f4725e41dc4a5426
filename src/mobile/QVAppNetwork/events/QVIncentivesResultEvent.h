#pragma once

#include "mobile/QVAppNetwork/events/QVOperationResultEvent.h"

namespace mobile {

/// The outcome of a reward claim; on failure the message is the one the rewards screen shows.
class QVIncentivesResultEvent : public QVOperationResultEvent {
public:
    static constexpr const char* INCENTIVES_RESULT = "incentives_result";
    static constexpr int RESULT_SUCCESS = 0;
    static constexpr int RESULT_FAIL = 1;

    QVIncentivesResultEvent(int result, int errCode, std::string errMessage, nlohmann::json data)
        : QVOperationResultEvent(INCENTIVES_RESULT, errCode, std::move(errMessage),
                                 std::move(data)),
          m_result(result) {}

    int result() const { return m_result; }

private:
    int m_result;
};

} // namespace mobile
