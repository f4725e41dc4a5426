#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace mobile {

/// One session of continuous use: its server id (none while offline), its undelivered records
/// and the session time of its last activity.
class SessionStats {
public:
    static constexpr size_t MAX_LOG_LEN = 100;
    static constexpr size_t TRANSMIT_LEN = 1;
    static constexpr int USER_PAUSE_SECONDS = 600;

    SessionStats();

    void start(std::int64_t nowMs);
    const std::optional<std::string>& sid() const { return m_sid; }
    void setSid(std::optional<std::string> sid) { m_sid = std::move(sid); }
    std::vector<nlohmann::json>& events() { return m_events; }
    const std::vector<nlohmann::json>& events() const { return m_events; }
    int time() const { return m_time; }
    /// Each session object has its own serial, so a reply can tell "the session it was sent
    /// for" even when no session has an id.
    std::uint64_t serial() const { return m_serial; }

    void purgeEvents(size_t count);
    /// Marks an activity and stamps and keeps the record; false when the session has expired.
    bool addEvent(const std::optional<nlohmann::json>& record, std::int64_t nowMs);
    bool isOffline() const { return !m_sid.has_value(); }
    bool shouldTransmit() const { return m_events.size() >= TRANSMIT_LEN; }

    nlohmann::json asObject() const;
    /// A session read back from the file; nothing when the object is not usable.
    static SessionStats fromObject(const nlohmann::json& object);

private:
    std::optional<std::string> m_sid;
    std::int64_t m_startMs = 0;
    std::vector<nlohmann::json> m_events;
    int m_time = 0;
    std::uint64_t m_serial;
    static std::uint64_t s_nextSerial;
};

} // namespace mobile
