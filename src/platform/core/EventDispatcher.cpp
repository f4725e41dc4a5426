#include "platform/core/EventDispatcher.h"

#include <algorithm>

namespace platform {

ListenerId EventDispatcher::s_nextId = 1;

EventDispatcher::~EventDispatcher() {
    *m_alive = false;
}

ListenerId EventDispatcher::addEventListener(const std::string& type, Listener listener,
                                             int priority) {
    auto entry = std::make_shared<Entry>(Entry{s_nextId++, priority, std::move(listener)});
    auto& list = m_listeners[type];
    // Insert after every listener of the same or higher priority: equal priorities keep the
    // order in which they were added.
    auto pos = std::find_if(list.begin(), list.end(),
                            [priority](const auto& e) { return e->priority < priority; });
    ListenerId id = entry->id;
    list.insert(pos, std::move(entry));
    return id;
}

bool EventDispatcher::removeEventListener(const std::string& type, ListenerId id) {
    auto it = m_listeners.find(type);
    if (it == m_listeners.end())
        return false;
    auto& list = it->second;
    auto pos = std::find_if(list.begin(), list.end(), [id](const auto& e) { return e->id == id; });
    if (pos == list.end())
        return false;
    (*pos)->alive = false;
    list.erase(pos);
    if (list.empty())
        m_listeners.erase(it);
    return true;
}

bool EventDispatcher::removeEventListener(ListenerId id) {
    for (auto& [type, list] : m_listeners) {
        for (const auto& e : list) {
            if (e->id == id) {
                std::string key = type;
                return removeEventListener(key, id);
            }
        }
    }
    return false;
}

void EventDispatcher::removeAllEventListeners(const std::string& type) {
    auto it = m_listeners.find(type);
    if (it == m_listeners.end())
        return;
    for (auto& e : it->second)
        e->alive = false;
    m_listeners.erase(it);
}

bool EventDispatcher::hasEventListener(const std::string& type) const {
    return m_listeners.find(type) != m_listeners.end();
}

bool EventDispatcher::willTrigger(const std::string& type) const {
    for (const EventDispatcher* d = this; d; d = d->bubbleParent())
        if (d->hasEventListener(type))
            return true;
    return false;
}

void EventDispatcher::callListeners(Event& event) {
    auto it = m_listeners.find(event.type());
    if (it == m_listeners.end())
        return;
    // The snapshot keeps the entries alive even when the listener removes itself; the dispatcher
    // itself may be destroyed by a listener, which the shared flag tells us.
    EntryList snapshot = it->second;
    std::shared_ptr<bool> alive = m_alive;
    event.m_currentTarget = this;
    for (const auto& entry : snapshot) {
        if (!*alive || event.m_stoppedImmediate)
            break;
        if (entry->alive)
            entry->listener(event);
    }
}

bool EventDispatcher::dispatchEvent(Event& event) {
    // The propagation path is fixed before any listener runs, as listeners may re-parent nodes.
    std::vector<EventDispatcher*> path{this};
    std::vector<std::shared_ptr<bool>> alive{m_alive};
    if (event.bubbles()) {
        for (EventDispatcher* p = bubbleParent(); p; p = p->bubbleParent()) {
            path.push_back(p);
            alive.push_back(p->m_alive);
        }
    }
    event.m_target = this;
    event.m_stopped = false;
    event.m_stoppedImmediate = false;
    for (size_t i = 0; i < path.size(); ++i) {
        if (!*alive[i])
            break;
        path[i]->callListeners(event);
        if (event.m_stopped)
            break;
    }
    event.m_currentTarget = nullptr;
    return !event.m_defaultPrevented;
}

ScopedListener::ScopedListener(EventDispatcher& dispatcher, const std::string& type,
                               EventDispatcher::Listener listener, int priority)
    : m_dispatcher(&dispatcher), m_life(dispatcher.lifeToken()),
      m_id(dispatcher.addEventListener(type, std::move(listener), priority)) {}

ScopedListener::ScopedListener(ScopedListener&& other) noexcept
    : m_dispatcher(other.m_dispatcher), m_life(std::move(other.m_life)), m_id(other.m_id) {
    other.m_dispatcher = nullptr;
}

ScopedListener& ScopedListener::operator=(ScopedListener&& other) noexcept {
    if (this != &other) {
        reset();
        m_dispatcher = other.m_dispatcher;
        m_life = std::move(other.m_life);
        m_id = other.m_id;
        other.m_dispatcher = nullptr;
    }
    return *this;
}

void ScopedListener::reset() {
    if (m_dispatcher && !m_life.expired())
        m_dispatcher->removeEventListener(m_id);
    m_dispatcher = nullptr;
}

} // namespace platform
