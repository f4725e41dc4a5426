/*
 * Keeps one session's time, in whole seconds since its start, with its undelivered records, and
 * saves and restores them. The start itself is not saved, so a restored session has its last time
 * but no running clock.
 */
#include "mobile/QVAppNetwork/SessionStats.h"

#include "mobile/QVAppNetwork/StatsEventFactory.h"
#include "mobile/QVAppNetwork/util/StatsValues.h"

#include <cmath>

namespace mobile {

// Starts at 1, because LogMark uses 0 for no session.
std::uint64_t SessionStats::s_nextSerial = 1;

SessionStats::SessionStats() : m_serial(s_nextSerial++) {}

void SessionStats::start(std::int64_t nowMs) {
    m_startMs = nowMs;
    m_time = 0;
}

void SessionStats::purgeEvents(size_t count) {
    count = std::min(count, m_events.size());
    m_events.erase(m_events.begin(), m_events.begin() + static_cast<std::ptrdiff_t>(count));
}

bool SessionStats::addEvent(const std::optional<nlohmann::json>& record, std::int64_t nowMs) {
    // Halves round up: 1499 ms gives 1 and 1500 ms gives 2. After activity at second 100, second
    // 700 still belongs to the session, while 701 is refused and changes nothing.
    int t = static_cast<int>(std::floor(static_cast<double>(nowMs - m_startMs) / 1000.0 + 0.5));
    if (t > m_time + USER_PAUSE_SECONDS)
        return false;
    m_time = t;
    if (!record)
        return true;
    // With 98 records the new one is stored as the 99th; with 99 the overflow record takes the
    // hundredth place; after that records are dropped, though the activity still counts.
    if (m_events.size() + 1 < MAX_LOG_LEN) {
        nlohmann::json stamped = *record;
        stamped["time"] = t;
        m_events.push_back(std::move(stamped));
    } else if (m_events.size() + 1 == MAX_LOG_LEN) {
        nlohmann::json overflow = StatsEventFactory::overflow();
        overflow["time"] = t;
        m_events.push_back(std::move(overflow));
    }
    return true;
}

nlohmann::json SessionStats::asObject() const {
    nlohmann::json o = {{"time", m_time}, {"events", m_events}};
    o["sid"] = m_sid ? nlohmann::json(*m_sid) : nlohmann::json();
    return o;
}

SessionStats SessionStats::fromObject(const nlohmann::json& object) {
    SessionStats s;
    if (!object.is_object())
        return s;
    // Each unusable member is dropped by itself and the others are still read.
    if (auto it = object.find("time"); it != object.end()) {
        if (auto time = StatsValues::count(*it))
            s.m_time = *time;
        else
            StatsValues::dropped("a session time");
    }
    if (auto it = object.find("sid"); it != object.end() && !it->is_null()) {
        // An empty id must not be kept, or isOffline would take the session for one the server
        // knows.
        if (it->is_string() && !it->get_ref<const std::string&>().empty())
            s.m_sid = it->get<std::string>();
        else
            StatsValues::dropped("a session id");
    }
    if (auto it = object.find("events"); it != object.end() && it->is_array()) {
        for (const auto& e : *it) {
            auto record = StatsValues::validRecord(e);
            if (!record)
                StatsValues::dropped("a record");
            else if (s.m_events.size() < MAX_LOG_LEN)
                s.m_events.push_back(std::move(*record));
            else
                StatsValues::dropped("a record beyond the session's limit");
        }
    }
    return s;
}

} // namespace mobile
