/*
 * Folds session times into four counters, one session or one whole mark at a time, and converts
 * them to and from their stored JSON. A session count of zero means an empty mark, whose minimum
 * and maximum are not measured values and must be overwritten, not compared.
 */
#include "mobile/QVAppNetwork/OfflineMark.h"

#include "mobile/QVAppNetwork/SessionStats.h"
#include "mobile/QVAppNetwork/util/StatsValues.h"

#include <algorithm>

namespace mobile {

void OfflineMark::commitSession(const SessionStats& session) {
    int t = session.time();
    // Compared with the initial 0, the minimum would stay 0: times 30 and then 10 must give
    // minimum 10 and maximum 30. The count is raised only afterwards, since it tells this step
    // whether the session is the first.
    if (offlineSessions == 0) {
        offlineSessionsMin = t;
        offlineSessionsMax = t;
    } else {
        offlineSessionsMin = std::min(offlineSessionsMin, t);
        offlineSessionsMax = std::max(offlineSessionsMax, t);
    }
    offlineSessions = StatsValues::add(offlineSessions, 1);
    offlineSessionsLen = StatsValues::add(offlineSessionsLen, t);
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
    offlineSessions = StatsValues::add(offlineSessions, other.offlineSessions);
    offlineSessionsLen = StatsValues::add(offlineSessionsLen, other.offlineSessionsLen);
}

nlohmann::json OfflineMark::persist() const {
    return {{"offs", offlineSessions},
            {"offsL", offlineSessionsLen},
            {"offsM", offlineSessionsMax},
            {"offsm", offlineSessionsMin}};
}

void OfflineMark::unpersist(const nlohmann::json& object) {
    if (!object.is_object()) {
        StatsValues::dropped("the offline counters");
        return;
    }
    auto read = [&object](const char* key) {
        auto it = object.find(key);
        if (it == object.end())
            return 0;
        if (auto value = StatsValues::count(*it))
            return *value;
        StatsValues::dropped(std::string("offline counter \"") + key + "\"");
        return 0;
    };
    offlineSessions = read("offs");
    offlineSessionsLen = read("offsL");
    offlineSessionsMax = read("offsM");
    offlineSessionsMin = read("offsm");
    // Without sessions the other counters mean nothing; a stored length of 50 would otherwise be
    // added to the next session's total.
    if (offlineSessions == 0)
        offlineSessionsLen = offlineSessionsMax = offlineSessionsMin = 0;
}

} // namespace mobile
