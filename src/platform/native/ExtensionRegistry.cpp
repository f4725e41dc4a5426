/*
 * Maps context ids to factories and runs the matching one on request. An unknown id or a factory
 * that throws a std::exception both come back as null.
 */
#include "platform/native/ExtensionRegistry.h"

#include "platform/core/Log.h"

#include <exception>

namespace platform {

void ExtensionRegistry::registerContext(const std::string& contextId, Factory factory) {
    m_factories[contextId] = std::move(factory);
}

void ExtensionRegistry::unregisterContext(const std::string& contextId) {
    m_factories.erase(contextId);
}

std::shared_ptr<IExtensionContext>
ExtensionRegistry::createContext(const std::string& contextId,
                                 const std::string& contextType) const {
    auto it = m_factories.find(contextId);
    // An empty std::function would throw bad_function_call and be logged as a failed factory.
    if (it == m_factories.end() || !it->second)
        return nullptr;
    try {
        return it->second(contextType);
    } catch (const std::exception& e) {
        Log::warning("extension context " + contextId + " could not be made: " + e.what());
        return nullptr;
    }
}

} // namespace platform
