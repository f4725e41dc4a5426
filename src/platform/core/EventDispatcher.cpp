/*
 * Delivers events to listeners kept in priority order, and lets those listeners add, remove,
 * dispatch again or destroy the dispatcher while they run. A Dispatch record on the stack marks
 * each running listener loop; while one exists, adds wait in m_pending and removals only clear an
 * entry's alive flag. When the outermost record goes, settle() applies both. Bubbling events walk
 * a path of nodes noted beforehand, with a life token for each. ScopedListener uses the same
 * tokens to skip removal once its dispatcher is gone.
 */
#include "platform/core/EventDispatcher.h"

#include <algorithm>
#include <array>
#include <utility>

namespace platform {

// Shared by all dispatchers, so an id is not reused by another one. Counting starts at 1, leaving
// 0 for a ScopedListener that holds nothing.
ListenerId EventDispatcher::s_nextId = 1;

// Links itself in as m_innermost and puts the previous record back on the way out, so records must
// end in reverse order of creation, as stack objects do. Only the record without an outer one
// settles, since an outer loop would still be walking the lists.
struct EventDispatcher::Dispatch {
    explicit Dispatch(EventDispatcher& d) : dispatcher(d), outer(d.m_innermost) {
        d.m_innermost = this;
    }
    // Runs on the way out, also when a listener throws.
    ~Dispatch() {
        // The dispatcher's memory may be gone, so nothing in it may be touched.
        if (destroyed)
            return;
        dispatcher.m_innermost = outer;
        if (!outer)
            dispatcher.settle();
    }
    Dispatch(const Dispatch&) = delete;
    Dispatch& operator=(const Dispatch&) = delete;

    EventDispatcher& dispatcher;
    Dispatch* outer;
    /// Set when a listener destroys the dispatcher.
    bool destroyed = false;
    /// The destroyed dispatcher's lists, which the running dispatches still walk.
    ListenerMap parked;
};

namespace {

/// The propagation path of one dispatch, with each node's life. Trees are shallow, so the path
/// lives on the stack; only an unusually deep one spills to the heap.
class PropagationPath {
public:
    void push(EventDispatcher* node) {
        if (m_size < INLINE) {
            m_nodes[m_size] = node;
            m_lives[m_size] = node->lifeToken();
        } else {
            m_more.emplace_back(node, node->lifeToken());
        }
        ++m_size;
    }
    std::size_t size() const { return m_size; }
    EventDispatcher* node(std::size_t i) const {
        return i < INLINE ? m_nodes[i] : m_more[i - INLINE].first;
    }
    // Must be asked before node(i) is used, as the stored pointer does not keep the node alive.
    bool alive(std::size_t i) const {
        return !(i < INLINE ? m_lives[i] : m_more[i - INLINE].second).expired();
    }

private:
    static constexpr std::size_t INLINE = 32;
    std::array<EventDispatcher*, INLINE> m_nodes{};
    std::array<std::weak_ptr<const bool>, INLINE> m_lives;
    std::vector<std::pair<EventDispatcher*, std::weak_ptr<const bool>>> m_more;
    std::size_t m_size = 0;
};

} // namespace

EventDispatcher::~EventDispatcher() {
    *m_alive = false;
    // A listener is destroying its own dispatcher: the running dispatches still hold references
    // into the lists, so the outermost keeps them until it returns.
    if (m_innermost) {
        Dispatch* outermost = m_innermost;
        // Each nested record is marked, not just the innermost, because each one would otherwise
        // write to the dispatcher when it ends.
        for (Dispatch* d = m_innermost; d; d = d->outer) {
            d->destroyed = true;
            outermost = d;
        }
        // Moving the map hands over its nodes, so the list reference in callListeners and the
        // listener now running stay valid.
        outermost->parked = std::move(m_listeners);
    }
}

ListenerId EventDispatcher::addEventListener(const std::string& type, Listener listener,
                                             int priority) {
    Entry entry{s_nextId++, priority, std::move(listener)};
    ListenerId id = entry.id;
    // Any dispatch running here counts, even one of another type.
    if (dispatching())
        m_pending.push_back({type, std::move(entry)});
    else
        insert(type, std::move(entry));
    return id;
}

void EventDispatcher::insert(const std::string& type, Entry entry) {
    auto it = m_listeners.find(type);
    if (it == m_listeners.end())
        it = m_listeners.emplace(type, EntryList{}).first;
    auto& list = it->second;
    // Insert after every listener of the same or higher priority: equal priorities keep the
    // order in which they were added.
    int priority = entry.priority;
    // With priorities 10, 5, 5, 0, a new 5 goes in before the 0, after both older fives.
    auto pos = std::find_if(list.begin(), list.end(),
                            [priority](const Entry& e) { return e.priority < priority; });
    list.insert(pos, std::move(entry));
}

bool EventDispatcher::removeEventListener(const std::string& type, ListenerId id) {
    // A queued listener has never been in a list, so it can be erased at once, even during a
    // dispatch.
    auto queued = std::find_if(m_pending.begin(), m_pending.end(), [&](const PendingEntry& p) {
        return p.entry.id == id && p.type == type;
    });
    if (queued != m_pending.end()) {
        m_pending.erase(queued);
        return true;
    }
    auto it = m_listeners.find(type);
    if (it == m_listeners.end())
        return false;
    auto& list = it->second;
    auto pos = std::find_if(list.begin(), list.end(),
                            [id](const Entry& e) { return e.id == id && e.alive; });
    if (pos == list.end())
        return false;
    if (dispatching()) {
        // Erasing would shift the entries under the running loop and could destroy the very
        // function being called.
        pos->alive = false;
        m_hasDead = true;
        return true;
    }
    list.erase(pos);
    if (list.empty())
        m_listeners.erase(it);
    return true;
}

bool EventDispatcher::removeEventListener(ListenerId id) {
    for (const auto& p : m_pending)
        if (p.entry.id == id) {
            // Copied because the call erases the entry that owns this string; returning straight
            // after keeps the loop off its changed container.
            std::string key = p.type;
            return removeEventListener(key, id);
        }
    for (auto& [type, list] : m_listeners)
        for (const Entry& e : list)
            if (e.id == id && e.alive) {
                std::string key = type;
                return removeEventListener(key, id);
            }
    return false;
}

void EventDispatcher::removeAllEventListeners(const std::string& type) {
    std::erase_if(m_pending, [&](const PendingEntry& p) { return p.type == type; });
    auto it = m_listeners.find(type);
    if (it == m_listeners.end())
        return;
    if (dispatching()) {
        for (Entry& e : it->second)
            e.alive = false;
        m_hasDead = true;
    } else {
        m_listeners.erase(it);
    }
}

bool EventDispatcher::hasEventListener(const std::string& type) const {
    auto it = m_listeners.find(type);
    // Empty lists are dropped from the map, so without dead entries finding the type is enough.
    // With some, a list may hold nothing but dead ones and has to be searched.
    if (it != m_listeners.end() &&
        (!m_hasDead ||
         std::any_of(it->second.begin(), it->second.end(), [](const Entry& e) { return e.alive; })))
        return true;
    return std::any_of(m_pending.begin(), m_pending.end(),
                       [&](const PendingEntry& p) { return p.type == type; });
}

bool EventDispatcher::willTrigger(const std::string& type) const {
    for (const EventDispatcher* d = this; d; d = d->bubbleParent())
        if (d->hasEventListener(type))
            return true;
    return false;
}

void EventDispatcher::settle() {
    // Dead entries go first, then queued adds are placed by priority in the order they were made.
    if (m_hasDead) {
        for (auto it = m_listeners.begin(); it != m_listeners.end();) {
            std::erase_if(it->second, [](const Entry& e) { return !e.alive; });
            it = it->second.empty() ? m_listeners.erase(it) : std::next(it);
        }
        m_hasDead = false;
    }
    if (!m_pending.empty()) {
        std::vector<PendingEntry> pending;
        pending.swap(m_pending);
        for (auto& p : pending)
            insert(p.type, std::move(p.entry));
    }
}

void EventDispatcher::callListeners(Event& event) {
    auto it = m_listeners.find(event.type());
    if (it == m_listeners.end())
        return;
    // Nothing is added to or taken out of the list while a dispatch runs, so indices and
    // references stay good; a listener may destroy the dispatcher itself, which the dispatch
    // record tells us.
    Dispatch dispatch(*this);
    EntryList& list = it->second;
    event.m_currentTarget = this;
    for (std::size_t i = 0; i < list.size(); ++i) {
        // `destroyed` is tested before the list is used again: this record outlives the
        // dispatcher, whose members do not.
        if (dispatch.destroyed || event.m_stoppedImmediate)
            break;
        Entry& entry = list[i];
        if (entry.alive)
            entry.listener(event);
    }
}

bool EventDispatcher::dispatchEvent(Event& event) {
    event.m_target = this;
    // Clearing the stop flags lets a stopped event be sent again. A prevented default is not
    // cleared here.
    event.m_stopped = false;
    event.m_stoppedImmediate = false;
    if (!event.bubbles()) {
        callListeners(event);
    } else {
        // The propagation path is fixed before any listener runs, as listeners may re-parent
        // nodes.
        PropagationPath path;
        for (EventDispatcher* p = this; p; p = p->bubbleParent())
            path.push(p);
        for (std::size_t i = 0; i < path.size(); ++i) {
            // A listener may have destroyed a later node. Bubbling ends at the first dead one,
            // even if nodes beyond it still live.
            if (!path.alive(i))
                break;
            path.node(i)->callListeners(event);
            if (event.m_stopped)
                break;
        }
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
    // Without a dispatcher, the moved-from object's reset() does nothing, so the listener is
    // removed once, by its new holder.
    other.m_dispatcher = nullptr;
}

ScopedListener& ScopedListener::operator=(ScopedListener&& other) noexcept {
    if (this != &other) {
        // Drops the listener held so far, which nothing could remove through this object once the
        // id is overwritten.
        reset();
        m_dispatcher = other.m_dispatcher;
        m_life = std::move(other.m_life);
        m_id = other.m_id;
        other.m_dispatcher = nullptr;
    }
    return *this;
}

void ScopedListener::reset() {
    // The token is checked before the pointer is followed, as the dispatcher may have been
    // destroyed first. Clearing the pointer makes a second reset() harmless.
    if (m_dispatcher && !m_life.expired())
        m_dispatcher->removeEventListener(m_id);
    m_dispatcher = nullptr;
}

} // namespace platform
