/*
 * Keeps at most one statistics call in flight, tracked by m_state: an init that asks for a session
 * id, or a log with the current session's records. m_mark notes what that call delivers; onResult
 * uses it to drop delivered records or take offline counters back, then picks the next call.
 * Activity reaches addEvent, which replaces an expired session first. An ended session with an id
 * waits in m_oldSession for the next init, while one without an id is only counted. The file
 * mirrors this state across restarts.
 */
#include "mobile/QVAppNetwork/Stats.h"

#include "mobile/QVAppNetwork/StatsEventFactory.h"
#include "mobile/QVAppNetwork/events/JSONRpcEvent.h"
#include "mobile/QVAppNetwork/util/JsonTruth.h"
#include "mobile/QVAppNetwork/util/Latin1.h"
#include "platform/core/JsonInput.h"

namespace mobile {

using nlohmann::json;

namespace {

json signedParams(json object, const std::function<std::string(const json&)>& sign) {
    // The right side of an assignment is evaluated first since C++17, so the signature covers the
    // object without its hmac3 member.
    object["hmac3"] = sign(object);
    return json::array({std::move(object)});
}

} // namespace

Stats::Stats(IJSONRpcProxy& proxy, StatsEnvironment env, int appId,
             std::function<std::string(const json&)> sign)
    : m_proxy(proxy), m_env(std::move(env)), m_appId(appId), m_sign(std::move(sign)) {
    m_listeners.emplace_back(m_proxy, JSONRpcEvent::JSONRPC_RESULT,
                             [this](platform::Event& e) { onResult(e); });
    // Must come before newSession, which writes the file at once and would replace what the last
    // run left.
    readFile();
    newSession();
    if (m_env.appEvents) {
        m_listeners.emplace_back(*m_env.appEvents, m_env.activateType, [this](platform::Event&) {
            if (m_env.resumeApp)
                m_env.resumeApp();
        });
        m_listeners.emplace_back(*m_env.appEvents, m_env.deactivateType, [this](platform::Event&) {
            if (m_env.backgroundApp)
                m_env.backgroundApp();
            // Marks activity without a record: it moves the session time, or begins a new session
            // after a pause of more than 600 seconds.
            addEvent(std::nullopt);
        });
    }
    if (m_env.inputEvents)
        for (const auto& type : m_env.pressTypes)
            m_listeners.emplace_back(
                *m_env.inputEvents, type, [this](platform::Event&) { addEvent(std::nullopt); },
                1000);
    m_lastTime = 0;
    sendInit(RESUME_TYPE_COLD_START);
    if (m_env.scheduler) {
        m_timer = std::make_unique<platform::Timer>(*m_env.scheduler, PERSIST_IVL);
        m_timer->addEventListener(platform::TimerEvent::TIMER,
                                  [this](platform::Event&) { writeFile(); });
        m_timer->start();
    }
}

Stats::~Stats() = default;

void Stats::readFile() {
    m_offlineStats.clear();
    if (!m_env.readFile)
        return;
    auto bytes = m_env.readFile();
    if (!bytes)
        return;
    // The file was once written as single-byte text: every byte is a Latin-1 character.
    json file = platform::JsonInput::parse(latin1ToUtf8(*bytes));
    if (file.is_discarded() || !file.is_object())
        return;
    if (auto it = file.find("offline"); it != file.end())
        m_offlineStats.unpersist(*it);
    if (auto it = file.find("old"); it != file.end()) {
        auto old = std::make_unique<SessionStats>(SessionStats::fromObject(*it));
        // Only a session with an id may wait in m_oldSession, as sendInit reads the id without a
        // test.
        if (old->sid())
            m_oldSession = std::move(old);
    }
    // A run that ended without an id left just its time: {"time": 40} is counted as one offline
    // session of 40 seconds.
    if (auto it = file.find("curr"); it != file.end()) {
        auto curr = std::make_unique<SessionStats>(SessionStats::fromObject(*it));
        if (curr->sid())
            m_oldSession = std::move(curr);
        else
            m_offlineStats.commitSession(*curr);
    }
}

void Stats::newSession() {
    if (m_currentSession) {
        if (m_currentSession->sid())
            m_oldSession = std::move(m_currentSession);
        else
            m_offlineStats.commitSession(*m_currentSession);
    }
    m_currentSession = std::make_unique<SessionStats>();
    m_currentSession->start(m_env.scheduler ? m_env.scheduler->now() : 0);
    m_lastTime = 0;
    writeFile();
}

json Stats::fileObject() const {
    json file = json::object();
    // Counters travelling with an init have left m_offlineStats, so they are merged into this
    // copy: two sessions in the mark and one counted since are written as three, and a restart
    // before the reply loses none.
    OfflineMark offline = m_offlineStats;
    if (m_state == STATE_INIT && m_mark.offline)
        offline.mergeMark(*m_mark.offline);
    if (!offline.isEmpty())
        file["offline"] = offline.persist();
    if (m_currentSession && m_currentSession->sid())
        file["old"] = m_currentSession->asObject();
    else if (m_oldSession)
        file["old"] = m_oldSession->asObject();
    if (m_currentSession && !m_currentSession->sid())
        file["curr"] = {{"time", m_currentSession->time()}};
    return file;
}

void Stats::writeFile() {
    // ASCII with escapes: readable as single-byte text, and safe for any name a record holds.
    if (m_env.writeFile)
        m_env.writeFile(fileObject().dump(-1, ' ', true, json::error_handler_t::replace));
}

void Stats::addEvent(const std::optional<json>& record) {
    m_holdLog = false;
    std::int64_t now = m_env.scheduler ? m_env.scheduler->now() : 0;
    // The new session starts its clock now, so it accepts the record the expired one refused. With
    // a call in flight, its init waits in m_shouldInit until onResult.
    if (!m_currentSession->addEvent(record, now)) {
        newSession();
        if (m_state == STATE_NONE)
            sendInit(RESUME_TYPE_RESUME);
        else
            m_shouldInit = true;
        m_currentSession->addEvent(record, now);
    }
    if (m_state == STATE_NONE)
        tryToSendLog();
}

void Stats::sendInit(const char* type) {
    json object = {{"appId", m_appId},
                   {"device_info", m_env.deviceInfo ? m_env.deviceInfo() : json::object()},
                   {"type", type}};
    m_mark.clear();
    if (m_oldSession) {
        // A copy, so the closing time record is not added twice if this init fails and is
        // repeated.
        json oldEvents = m_oldSession->events();
        oldEvents.push_back(StatsEventFactory::time(m_oldSession->time()));
        object["old_events"] = oldEvents;
        object["old_sid"] = *m_oldSession->sid();
        m_mark.sid = m_oldSession->sid();
    }
    OfflineMark offline = m_offlineStats;
    // Moved into the mark, so sessions counted while the call runs stay apart from those it
    // delivers.
    m_offlineStats.clear();
    if (!offline.isEmpty()) {
        object["offline"] =
            StatsEventFactory::offline(offline.offlineSessions, offline.offlineSessionsLen,
                                       offline.offlineSessionsMin, offline.offlineSessionsMax);
        m_mark.offline = offline;
    }
    m_state = STATE_INIT;
    m_mark.transaction = m_proxy.call("Stats.init", signedParams(std::move(object), m_sign));
}

void Stats::tryToSendLog() {
    SessionStats& session = *m_currentSession;
    bool timeDue = session.time() > m_lastTime + TIME_EVENT_IVL;
    if (!session.shouldTransmit() && !timeDue)
        return;
    m_mark.clear();
    m_mark.sid = session.sid();
    m_mark.session = session.serial();
    // Added before posIdx is taken, so the time record is purged with the rest: three records and
    // this one give 4, and whatever is added during the call stays.
    if (timeDue)
        session.events().push_back(StatsEventFactory::time(session.time()));
    m_mark.posIdx = session.events().size();
    json object = {{"appId", m_appId}, {"events", session.events()}};
    object["sid"] = session.sid() ? json(*session.sid()) : json();
    m_state = STATE_SEND;
    m_lastTime = session.time();
    m_mark.transaction = m_proxy.call("Stats.log", signedParams(std::move(object), m_sign));
}

void Stats::onResult(platform::Event& e) {
    auto& event = static_cast<JSONRpcEvent&>(e);
    if (m_state != STATE_NONE && m_mark.transaction && event.id() == *m_mark.transaction) {
        if (m_state == STATE_INIT) {
            // The reply's id goes to whichever session is current, so one begun during the call
            // needs no init of its own. The flag falls after a failure too, and the session goes
            // on without an id instead of asking again at once.
            m_shouldInit = false;
            const json& data = event.result().data();
            if (data.is_object() && data.contains("sid") && jsonTestsTrue(data["sid"])) {
                const json& sid = data["sid"];
                m_currentSession->setSid(sid.is_string() ? sid.get<std::string>() : sid.dump());
                m_oldSession.reset();
                m_mark.clear();
                writeFile();
            }
        } else if (m_state == STATE_SEND) {
            // If a new session began meanwhile, the count belongs to the earlier one and would
            // purge records that were not sent.
            if (m_mark.session == m_currentSession->serial()) {
                if (event.result().answeredByService()) {
                    m_currentSession->purgeEvents(m_mark.posIdx);
                    // At once, not at the next timed write: a restart in between would send
                    // these records again.
                    writeFile();
                } else {
                    // Not known to have arrived: keep them for a later log, but do not retry
                    // from this failure, or a dead server would get a call every turn.
                    m_holdLog = true;
                }
                m_mark.clear();
            }
        }
        // After a failed init the mark still holds its offline counters; they go back for the next
        // init to deliver.
        if (!m_mark.isEmpty()) {
            if (m_mark.offline)
                m_offlineStats.mergeMark(*m_mark.offline);
            m_mark.clear();
        }
        m_state = STATE_NONE;
    }
    // Also reached by replies to other callers when no statistics call is in flight. A waiting
    // init goes before a log, because it brings the session's id.
    if (m_state == STATE_NONE) {
        if (m_shouldInit)
            sendInit(RESUME_TYPE_RESUME);
        else if (!m_holdLog)
            tryToSendLog();
    }
}

} // namespace mobile
