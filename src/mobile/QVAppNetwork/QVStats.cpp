/*
 * Passes each statistics call unchanged to the static method of the same name in BaseRemoteService
 * and keeps no state, so what a call does is decided there.
 */
#include "mobile/QVAppNetwork/QVStats.h"

#include "mobile/QVAppNetwork/BaseRemoteService.h"

namespace mobile {

void QVStats::action(const std::string& name, const std::optional<std::string>& arg) {
    BaseRemoteService::action(name, arg);
}

void QVStats::startLevel(const std::string& levelId) {
    BaseRemoteService::startLevel(levelId);
}

void QVStats::finishLevel(const std::string& levelId, int score, int starsPercent, bool isFinal) {
    BaseRemoteService::finishLevel(levelId, score, starsPercent, isFinal);
}

void QVStats::userAction() {
    BaseRemoteService::userAction();
}

} // namespace mobile
