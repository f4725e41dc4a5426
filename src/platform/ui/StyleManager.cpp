/*
 * Keeps style values in a map of maps and sends a StyleChangeEvent once the table is updated, so
 * listeners that look a value up get the new one. A set is announced even when the value is equal
 * to the old one.
 */
#include "platform/ui/StyleManager.h"

#include "platform/core/Log.h"

namespace platform {

StyleManager::StyleManager()
    : m_inheriting{"fontName", "fontSize", "fontWeight", "color", "textAlign", "fontDepot"} {}

void StyleManager::setStyle(const std::string& selector, const std::string& key, StyleValue value) {
    m_selectors[selector][key] = std::move(value);
    m_missing.erase(selector);
    StyleChangeEvent e(selector, key);
    dispatchEvent(e);
}

void StyleManager::setSelector(const std::string& selector,
                               std::map<std::string, StyleValue> values) {
    m_selectors[selector] = std::move(values);
    m_missing.erase(selector);
    StyleChangeEvent e(selector, "");
    dispatchEvent(e);
}

void StyleManager::clearSelector(const std::string& selector) {
    // Clearing an absent selector sends nothing.
    if (m_selectors.erase(selector)) {
        StyleChangeEvent e(selector, "");
        dispatchEvent(e);
    }
}

StyleValue StyleManager::find(const std::string& selector, const std::string& key) const {
    auto s = m_selectors.find(selector);
    if (s == m_selectors.end())
        return {};
    // An absent key and a stored none give the same result.
    auto k = s->second.find(key);
    return k == s->second.end() ? StyleValue{} : k->second;
}

bool StyleManager::hasSelector(const std::string& selector) const {
    return m_selectors.count(selector) != 0;
}

void StyleManager::reportMissing(const std::string& selector) {
    if (hasSelector(selector))
        return;
    m_missing.insert(selector);
    // m_warned is not emptied when a selector is set, so one that is later cleared and reported
    // again is listed without a second warning.
    if (m_warned.insert(selector).second)
        Log::warning("no style named \"" + selector + "\" in the style sheet");
}

} // namespace platform
