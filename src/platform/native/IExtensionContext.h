#pragma once

#include "platform/core/EventDispatcher.h"
#include "platform/native/StatusEvent.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace platform {

/// A native extension's context: named functions called with values, and StatusEvent::STATUS
/// events when the native side has news.
class IExtensionContext : public EventDispatcher {
public:
    virtual const std::string& contextId() const = 0;
    virtual const std::string& contextType() const = 0;
    /// Calls the named function; its result, or JSON null when it gives none. Throws
    /// std::runtime_error when the function does not exist or fails.
    virtual nlohmann::json call(const std::string& functionName,
                                const std::vector<nlohmann::json>& arguments) = 0;
};

} // namespace platform
