#include "mobile/QVAppNetwork/OfflineMark.h"

#include "mobile/QVAppNetwork/SessionStats.h"

#include <algorithm>

namespace mobile {

void OfflineMark::commitSession(const SessionStats& session) {
    int t = session.time();
    if (offlineSessions == 0) {
        offlineSessionsMin = t;
        offlineSessionsMax = t;
    } else {
        offlineSessionsMin = std::min(offlineSessionsMin, t);
        offlineSessionsMax = std::max(offlineSessionsMax, t);
    }
    ++offlineSessions;
    offlineSessionsLen += t;
}

void OfflineMark::mergeMark(const OfflineMark& other) {
    if (other.isEmpty())
        return;
    if (isEmpty()) {
        offlineSessionsMin = other.offlineSessionsMin;
        offlineSessionsMax = other.offlineSessionsMax;
    } else {
        offlineSessionsMin = std::min(offlineSessionsMin, other.offlineSessionsMin);
        offlineSessionsMax = std::max(offlineSessionsMax, other.offlineSessionsMax);
    }
    offlineSessions += other.offlineSessions;
    offlineSessionsLen += other.offlineSessionsLen;
}

nlohmann::json OfflineMark::persist() const {
    return {{"offs", offlineSessions},
            {"offsL", offlineSessionsLen},
            {"offsM", offlineSessionsMax},
            {"offsm", offlineSessionsMin}};
}

void OfflineMark::unpersist(const nlohmann::json& object) {
    auto read = [&object](const char* key) {
        auto it = object.find(key);
        return it != object.end() && it->is_number() ? it->get<int>() : 0;
    };
    if (!object.is_object())
        return;
    offlineSessions = read("offs");
    offlineSessionsLen = read("offsL");
    offlineSessionsMax = read("offsM");
    offlineSessionsMin = read("offsm");
}

} // namespace mobile
