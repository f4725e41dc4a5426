#pragma once

#include "mobile/QVAppNetwork/IJSONRpcProxy.h"
#include "mobile/QVAppNetwork/LogMark.h"
#include "mobile/QVAppNetwork/OfflineMark.h"
#include "mobile/QVAppNetwork/SessionStats.h"
#include "platform/core/Scheduler.h"
#include "platform/core/Timer.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace mobile {

/// What the statistics recorder needs from the running app, given by the application.
struct StatsEnvironment {
    platform::Scheduler* scheduler = nullptr;
    /// The statistics file in the app's storage: whole reads and atomic whole writes.
    std::function<std::optional<std::string>()> readFile;
    std::function<bool(const std::string&)> writeFile;
    /// The device record sent with every init.
    std::function<nlohmann::json()> deviceInfo;
    /// Where "application activate/deactivate" notices arrive, and their event types.
    platform::EventDispatcher* appEvents = nullptr;
    std::string activateType = "applicationActivate";
    std::string deactivateType = "applicationDeactivate";
    /// Where every pointer press and key press on the stage can be seen, and their types.
    platform::EventDispatcher* inputEvents = nullptr;
    std::vector<std::string> pressTypes{"mouseDown", "keyDown"};
    /// The analytics wrapper's "Resume App" and "Move to Background".
    std::function<void()> resumeApp;
    std::function<void()> backgroundApp;
};

/// The usage-statistics recorder: sessions of continuous use opened on the server with
/// "Stats.init" and their records sent with "Stats.log", one call in flight at a time; what
/// is not delivered survives restarts in the statistics file.
class Stats {
public:
    static constexpr const char* RESUME_TYPE_COLD_START = "start";
    static constexpr const char* RESUME_TYPE_RESUME = "resume";
    static constexpr const char* QV_STATS_FILE = "qvappstats.qvs";
    static constexpr int PERSIST_IVL = 60'000;
    static constexpr int TIME_EVENT_IVL = 60;
    enum State { STATE_NONE = 0, STATE_INIT = 1, STATE_SEND = 2 };

    /// Starts at once: reads the file, opens a session and sends the first init.
    Stats(IJSONRpcProxy& proxy, StatsEnvironment env, int appId,
          std::function<std::string(const nlohmann::json&)> sign);
    ~Stats();
    Stats(const Stats&) = delete;
    Stats& operator=(const Stats&) = delete;

    /// Adds a record, or with nothing only marks an activity.
    void addEvent(const std::optional<nlohmann::json>& record);

    State state() const { return m_state; }
    const SessionStats& currentSession() const { return *m_currentSession; }
    const SessionStats* oldSession() const { return m_oldSession.get(); }
    const OfflineMark& offlineStats() const { return m_offlineStats; }
    /// The file's object as it would be written now.
    nlohmann::json fileObject() const;
    void writeFile();

private:
    void readFile();
    void newSession();
    void sendInit(const char* type);
    void tryToSendLog();
    void onResult(platform::Event& event);

    IJSONRpcProxy& m_proxy;
    StatsEnvironment m_env;
    int m_appId;
    std::function<std::string(const nlohmann::json&)> m_sign;
    std::unique_ptr<SessionStats> m_oldSession;
    std::unique_ptr<SessionStats> m_currentSession;
    State m_state = STATE_NONE;
    int m_lastTime = 0;
    bool m_shouldInit = false;
    /// A log went unanswered; the next one waits for the next record or activity.
    bool m_holdLog = false;
    OfflineMark m_offlineStats;
    LogMark m_mark;
    std::unique_ptr<platform::Timer> m_timer;
    std::vector<platform::ScopedListener> m_listeners;
};

} // namespace mobile
