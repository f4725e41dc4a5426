/*
 * Carries an event's type, its fixed bubbling and cancelable traits, and the state of its current
 * dispatch. EventDispatcher, a friend, sets the targets and clears the stop flags when it sends
 * the event; listeners receive it by reference and use it to stop the dispatch or prevent the
 * default action, which the sender learns from the result.
 */
#pragma once

#include <string>

namespace platform {

class EventDispatcher;

/// A named event. Game events derive from it and add their payload.
class Event {
public:
    explicit Event(std::string type, bool bubbles = false, bool cancelable = false)
        : m_type(std::move(type)), m_bubbles(bubbles), m_cancelable(cancelable) {}
    virtual ~Event() = default;
    Event(const Event&) = default;
    Event& operator=(const Event&) = default;

    const std::string& type() const { return m_type; }
    bool bubbles() const { return m_bubbles; }
    bool cancelable() const { return m_cancelable; }

    /// The dispatcher the event was sent to, and the one whose listeners run now.
    EventDispatcher* target() const { return m_target; }
    EventDispatcher* currentTarget() const { return m_currentTarget; }

    // The current dispatcher's remaining listeners still run; only the bubble parents are skipped.
    void stopPropagation() { m_stopped = true; }
    // Sets both flags, as the listener loop tests one and the bubbling loop the other.
    void stopImmediatePropagation() {
        m_stopped = true;
        m_stoppedImmediate = true;
    }
    bool propagationStopped() const { return m_stopped; }
    bool immediatePropagationStopped() const { return m_stoppedImmediate; }

    /// Only a cancelable event can have its default action prevented.
    void preventDefault() {
        if (m_cancelable)
            m_defaultPrevented = true;
    }
    bool isDefaultPrevented() const { return m_defaultPrevented; }

    static constexpr const char* COMPLETE = "complete";
    static constexpr const char* CHANGE = "change";
    static constexpr const char* ENTER_FRAME = "enterFrame";
    static constexpr const char* ADDED_TO_STAGE = "addedToStage";
    static constexpr const char* REMOVED_FROM_STAGE = "removedFromStage";
    static constexpr const char* ACTIVATE = "activate";
    static constexpr const char* DEACTIVATE = "deactivate";
    static constexpr const char* RESIZE = "resize";
    static constexpr const char* CANCEL = "cancel";

private:
    friend class EventDispatcher;
    std::string m_type;
    bool m_bubbles;
    bool m_cancelable;
    bool m_stopped = false;
    bool m_stoppedImmediate = false;
    bool m_defaultPrevented = false;
    EventDispatcher* m_target = nullptr;
    // Not owned. Null again once the dispatch ends, while m_target keeps pointing at the last
    // dispatcher the event was sent to.
    EventDispatcher* m_currentTarget = nullptr;
};

} // namespace platform
