#pragma once

#include <nlohmann/json.hpp>

namespace mobile {

class SessionStats;

/// Counters of sessions that never got an id: how many, their total, shortest and longest
/// time in seconds.
class OfflineMark {
public:
    int offlineSessions = 0;
    int offlineSessionsLen = 0;
    int offlineSessionsMin = 0;
    int offlineSessionsMax = 0;

    void commitSession(const SessionStats& session);
    void mergeMark(const OfflineMark& other);
    void clear() { *this = OfflineMark(); }
    bool isEmpty() const { return offlineSessions == 0; }

    nlohmann::json persist() const;
    void unpersist(const nlohmann::json& object);
};

} // namespace mobile
