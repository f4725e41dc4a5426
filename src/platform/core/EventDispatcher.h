#pragma once

#include "platform/core/Event.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform {

using ListenerId = std::uint64_t;

/// Listeners by event type, higher priority first and equal priorities in the order they were
/// added. A listener added during a dispatch waits for the next one, and a listener removed
/// during it is not called any more. Dispatches are counted rather than copied: adds made while
/// one runs (nested ones included) are queued, removals mark the entry dead, and both are settled
/// when the outermost dispatch ends, so a dispatch allocates nothing.
/// Events marked as bubbling continue to bubbleParent() after the target's own listeners.
class EventDispatcher {
public:
    using Listener = std::function<void(Event&)>;

    EventDispatcher() = default;
    virtual ~EventDispatcher();
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    ListenerId addEventListener(const std::string& type, Listener listener, int priority = 0);
    /// Removes the listener with this id; false when it was not registered for that type.
    bool removeEventListener(const std::string& type, ListenerId id);
    /// Removes the listener with this id whatever its type.
    bool removeEventListener(ListenerId id);
    void removeAllEventListeners(const std::string& type);
    bool hasEventListener(const std::string& type) const;
    /// True when this dispatcher or a bubbling parent listens to the type.
    bool willTrigger(const std::string& type) const;

    /// Runs the listeners; returns false when a listener prevented the default action.
    bool dispatchEvent(Event& event);
    bool dispatchEvent(Event&& event) { return dispatchEvent(event); }

    /// Expires when this dispatcher is destroyed; lets holders of listener ids outlive it safely.
    std::weak_ptr<const bool> lifeToken() const { return m_alive; }

protected:
    /// Where bubbling events go next; display objects answer their parent.
    virtual EventDispatcher* bubbleParent() const { return nullptr; }

private:
    struct Entry {
        ListenerId id;
        int priority;
        Listener listener;
        bool alive = true;
    };
    using EntryList = std::vector<Entry>;
    using ListenerMap = std::map<std::string, EntryList, std::less<>>;
    struct PendingEntry {
        std::string type;
        Entry entry;
    };
    /// One running dispatch on this dispatcher, on the stack; nested ones link outwards.
    struct Dispatch;

    void insert(const std::string& type, Entry entry);
    void callListeners(Event& event);
    /// Applies the adds and removals queued while dispatches ran.
    void settle();
    bool dispatching() const { return m_innermost != nullptr; }

    ListenerMap m_listeners;
    std::vector<PendingEntry> m_pending;
    Dispatch* m_innermost = nullptr;
    bool m_hasDead = false;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
    static ListenerId s_nextId;
};

/// Removes a listener when it goes out of scope; handy for objects that listen to a longer-lived
/// dispatcher.
class ScopedListener {
public:
    ScopedListener() = default;
    ScopedListener(EventDispatcher& dispatcher, const std::string& type,
                   EventDispatcher::Listener listener, int priority = 0);
    ~ScopedListener() { reset(); }
    ScopedListener(ScopedListener&& other) noexcept;
    ScopedListener& operator=(ScopedListener&& other) noexcept;
    ScopedListener(const ScopedListener&) = delete;
    ScopedListener& operator=(const ScopedListener&) = delete;

    void reset();
    bool active() const { return m_dispatcher != nullptr; }

private:
    EventDispatcher* m_dispatcher = nullptr;
    std::weak_ptr<const bool> m_life;
    ListenerId m_id = 0;
};

} // namespace platform
