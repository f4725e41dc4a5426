#pragma once

#include "platform/core/EventDispatcher.h"
#include "platform/ui/StyleValue.h"

#include <map>
#include <set>
#include <string>

namespace platform {

/// Sent by the style table when one of its values changes.
class StyleChangeEvent : public Event {
public:
    StyleChangeEvent(std::string selector, std::string key)
        : Event(CHANGE), selector(std::move(selector)), key(std::move(key)) {}
    std::string selector;
    std::string key; ///< empty: every key of the selector
};

/// The style table: values by selector and key. A selector is a style name (what a
/// component's styleName names), a type name ("Button", "Label": what a component class answers
/// in styleTypeName()) or "global". A component looks a key up in its own inline styles, then
/// its style names in order, then its type, then (for inheriting keys such as fonts) its
/// parents, then "global". Changes at run time reach every component on the stage.
class StyleManager : public EventDispatcher {
public:
    static constexpr const char* GLOBAL = "global";

    StyleManager();

    void setStyle(const std::string& selector, const std::string& key, StyleValue value);
    /// Whole numbers (sizes, 0xRRGGBB colours) are stored as numbers.
    void setStyle(const std::string& selector, const std::string& key, int value) {
        setStyle(selector, key, StyleValue(double(value)));
    }
    void setStyle(const std::string& selector, const std::string& key, const char* value) {
        setStyle(selector, key, StyleValue(std::string(value)));
    }
    // Without these a fraction or a flag would be narrowed to the whole-number overload.
    void setStyle(const std::string& selector, const std::string& key, double value) {
        setStyle(selector, key, StyleValue(value));
    }
    void setStyle(const std::string& selector, const std::string& key, bool value) {
        setStyle(selector, key, StyleValue(value));
    }
    /// Replaces a whole selector.
    void setSelector(const std::string& selector, std::map<std::string, StyleValue> values);
    void clearSelector(const std::string& selector);
    /// None when the selector or key is absent.
    StyleValue find(const std::string& selector, const std::string& key) const;
    bool hasSelector(const std::string& selector) const;

    /// A component asked for a style name the table does not hold: a look the sheet forgot.
    /// Logged as a warning once per name; the name stays listed until the selector is set.
    void reportMissing(const std::string& selector);
    const std::set<std::string>& missingSelectors() const { return m_missing; }

    /// Keys a child takes from its parents when it has no value of its own (fonts and colour by
    /// default).
    bool isInheriting(const std::string& key) const { return m_inheriting.count(key) != 0; }
    void setInheriting(const std::string& key) { m_inheriting.insert(key); }

private:
    std::map<std::string, std::map<std::string, StyleValue>> m_selectors;
    std::set<std::string> m_inheriting;
    std::set<std::string> m_missing;
    std::set<std::string> m_warned;
};

} // namespace platform
