#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <variant>

namespace platform {

class DisplayObject;

/// A "class" given by a style or a property: a named factory of display objects (skins,
/// pictures). Two factories are the same class when their names are equal, which is how a skin
/// tells whether its current picture is an instance of the wanted class.
struct ClassFactory {
    std::string name;
    std::function<std::unique_ptr<DisplayObject>()> create;

    explicit operator bool() const { return static_cast<bool>(create); }
    bool operator==(const ClassFactory& other) const { return name == other.name; }
};

/// A style's value: none, a flag, a number, a text, a class, or any other payload the game
/// defines (sound payloads, font depots) carried in a std::any.
using StyleValue = std::variant<std::monostate, bool, double, std::string, ClassFactory, std::any>;

inline bool isNone(const StyleValue& v) {
    return std::holds_alternative<std::monostate>(v);
}
inline double styleNumber(const StyleValue& v, double fallback) {
    if (auto* d = std::get_if<double>(&v))
        return *d;
    return fallback;
}
inline std::string styleString(const StyleValue& v, const std::string& fallback = {}) {
    if (auto* s = std::get_if<std::string>(&v))
        return *s;
    return fallback;
}
inline ClassFactory styleClass(const StyleValue& v) {
    if (auto* c = std::get_if<ClassFactory>(&v))
        return *c;
    return {};
}
/// The payload of an "any" style as T, or null when it holds something else.
template <class T> const T* styleAny(const StyleValue& v) {
    if (auto* a = std::get_if<std::any>(&v))
        return std::any_cast<T>(a);
    return nullptr;
}

} // namespace platform
