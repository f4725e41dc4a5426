/*
 * Holds settings as one JSON tree, built by laying the user's file over the defaults and read
 * through dotted keys. Every typed getter goes through find() and falls back when the value is
 * absent or of another type, so callers need no checks of their own. set() and merge() change only
 * the tree in memory; nothing here writes a file.
 */
#include "platform/core/Settings.h"

#include "platform/core/JsonInput.h"
#include "platform/core/Log.h"

#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>
#include <system_error>

namespace platform {

namespace {
std::vector<std::string> splitKey(const std::string& key) {
    std::vector<std::string> parts;
    std::stringstream ss(key);
    std::string part;
    while (std::getline(ss, part, '.'))
        parts.push_back(part);
    return parts;
}

// Merges key by key only where both sides hold an object. Over {"window": {"width": 800, "height":
// 600}}, an overlay of {"window": {"width": 1024}} keeps the height. Arrays are replaced whole,
// and a null in the overlay replaces the value instead of removing the key.
void mergeInto(nlohmann::json& base, const nlohmann::json& overlay) {
    if (!base.is_object() || !overlay.is_object()) {
        base = overlay;
        return;
    }
    for (auto it = overlay.begin(); it != overlay.end(); ++it) {
        if (it->is_object() && base.contains(it.key()) && base[it.key()].is_object())
            mergeInto(base[it.key()], *it);
        else
            base[it.key()] = *it;
    }
}

bool readJsonFile(const std::filesystem::path& file, nlohmann::json& out) {
    std::error_code ec;
    // Tested before opening, since on some systems a folder opens as a stream without an error.
    if (std::filesystem::is_directory(file, ec)) {
        Log::error("settings file " + file.string() + " is a folder, not a file; ignored");
        return false;
    }
    std::ifstream in(file);
    // A file that cannot be opened is passed over without a log line, as a first run has no user
    // file.
    if (!in)
        return false;
    // This overwrites `out` even when the check below fails, so callers may use it only after a
    // true result.
    out = JsonInput::parse(in);
    if (out.is_discarded() || !out.is_object()) {
        Log::warning("settings file " + file.string() + " is not a JSON object; ignored");
        return false;
    }
    return true;
}
} // namespace

Settings Settings::load(const std::filesystem::path& defaultsFile,
                        const std::filesystem::path& userFile) {
    Settings s;
    nlohmann::json values;
    if (readJsonFile(defaultsFile, values))
        s.m_values = values;
    if (!userFile.empty() && readJsonFile(userFile, values))
        s.merge(values);
    return s;
}

// The pointer leads into m_values, so use it before the next set() or merge(). A plain value in
// the middle of the path ends the search: "window.width.x" finds nothing when width is 800. An
// empty key has no parts and yields the whole tree.
const nlohmann::json* Settings::find(const std::string& key) const {
    const nlohmann::json* node = &m_values;
    for (const auto& part : splitKey(key)) {
        if (!node->is_object())
            return nullptr;
        auto it = node->find(part);
        if (it == node->end())
            return nullptr;
        node = &*it;
    }
    return node;
}

bool Settings::has(const std::string& key) const {
    return find(key) != nullptr;
}

std::string Settings::getString(const std::string& key, const std::string& fallback) const {
    const auto* v = find(key);
    return v && v->is_string() ? v->get<std::string>() : fallback;
}

int Settings::getInt(const std::string& key, int fallback) const {
    return getInt(key, fallback, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

int Settings::getInt(const std::string& key, int fallback, int lo, int hi) const {
    const auto* v = find(key);
    if (!v || !v->is_number())
        return fallback;
    // Checked as a double before converting: a huge or fractional text must not reach the cast.
    double d = v->get<double>();
    // Written as a negated test so that NaN, which fails every comparison, is refused too. The
    // range is checked before the fraction is cut: with hi = 10, 10.5 falls back while 9.5 becomes
    // 9.
    if (!(d >= lo && d <= hi)) {
        Log::warning("setting " + key + " = " + v->dump() + " is outside " + std::to_string(lo) +
                     ".." + std::to_string(hi) + "; using " + std::to_string(fallback));
        return fallback;
    }
    return static_cast<int>(d);
}

double Settings::getNumber(const std::string& key, double fallback) const {
    const auto* v = find(key);
    return v && v->is_number() ? v->get<double>() : fallback;
}

bool Settings::getBool(const std::string& key, bool fallback) const {
    const auto* v = find(key);
    return v && v->is_boolean() ? v->get<bool>() : fallback;
}

void Settings::set(const std::string& key, nlohmann::json value) {
    nlohmann::json* node = &m_values;
    auto parts = splitKey(key);
    for (size_t i = 0; i + 1 < parts.size(); ++i) {
        // A missing or plain value on the way is replaced by an object, so setting "window.width"
        // over {"window": 5} loses the 5.
        if (!(*node)[parts[i]].is_object())
            (*node)[parts[i]] = nlohmann::json::object();
        node = &(*node)[parts[i]];
    }
    (*node)[parts.back()] = std::move(value);
}

void Settings::merge(const nlohmann::json& overlay) {
    mergeInto(m_values, overlay);
}

} // namespace platform
