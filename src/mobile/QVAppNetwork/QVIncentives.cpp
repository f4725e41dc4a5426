/*
 * Forwards the reward calls to the same AppsInstance client that QVApps uses; answers come as
 * events on the dispatcher, not as return values.
 */
#include "mobile/QVAppNetwork/QVIncentives.h"

#include "mobile/QVAppNetwork/AppsInstance.h"

namespace mobile {

platform::EventDispatcher& QVIncentives::dispatcher() {
    return AppsInstance::get();
}

void QVIncentives::getIncentivesStatus(const nlohmann::json& userData) {
    AppsInstance::get().getIncentivesStatus(userData);
}

void QVIncentives::getIncentivesReward(const std::string& userId, const std::string& password,
                                       const nlohmann::json& userData) {
    AppsInstance::get().getIncentivesReward(userId, password, userData);
}

} // namespace mobile
