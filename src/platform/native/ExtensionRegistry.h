#pragma once

#include "platform/native/IExtensionContext.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace platform {

/// Makes extension contexts by their id, from a fixed table of factories; nothing is ever loaded
/// from a library at run time. On this desktop the table starts empty, so no context can be made
/// and the game takes its fallbacks; tests register fakes.
class ExtensionRegistry {
public:
    using Factory =
        std::function<std::shared_ptr<IExtensionContext>(const std::string& contextType)>;

    /// Replaces any factory already registered under the id.
    void registerContext(const std::string& contextId, Factory factory);
    void unregisterContext(const std::string& contextId);

    /// A new context, or none when the id is unknown or its factory fails.
    std::shared_ptr<IExtensionContext> createContext(const std::string& contextId,
                                                     const std::string& contextType = {}) const;

private:
    std::map<std::string, Factory> m_factories;
};

} // namespace platform
