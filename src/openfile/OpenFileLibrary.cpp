/*
 * Connects callers to a native extension context that is created on first use and then shared by
 * every instance. Both public calls go through ensureContext() first, then turn the extension's
 * loosely typed answer into a plain bool or string. Failures, exceptions included, come back as
 * false or "FAIL". Status notices travel the other way, from the shared context through a listener
 * held by each instance.
 */
#include "openfile/OpenFileLibrary.h"

#include "platform/native/StatusEvent.h"

namespace openfile {

const platform::ExtensionRegistry* OpenFileLibrary::s_registry = nullptr;
std::shared_ptr<platform::IExtensionContext> OpenFileLibrary::s_context;

OpenFileLibrary::~OpenFileLibrary() = default;

// After this no new context can be made until setRegistry() is called again.
void OpenFileLibrary::reset() {
    s_registry = nullptr;
    s_context.reset();
}

bool OpenFileLibrary::ensureContext() {
    // A failed creation is not remembered, so the next call tries again.
    if (!s_context && s_registry)
        s_context = s_registry->createContext(CONTEXT_ID, CONTEXT_TYPE);
    if (!s_context)
        return false;
    // The context is shared but the listener is per instance, so each object subscribes on its own
    // first call and relays nothing before it. The check keeps later calls from subscribing twice.
    if (!m_statusListener.active()) {
        m_statusListener = platform::ScopedListener(
            *s_context, platform::StatusEvent::STATUS, [this](platform::Event& e) {
                auto& status = static_cast<platform::StatusEvent&>(e);
                // A fresh event is sent on, because the received one is still being dispatched by
                // the context.
                platform::StatusEvent copy(status.type(), status.code(), status.level());
                dispatchEvent(copy);
            });
    }
    return true;
}

bool OpenFileLibrary::openFile(const std::string& functionName, const std::string& action,
                               const std::string& cat, const std::string& file,
                               const std::string& type, const std::string& url) {
    if (!ensureContext())
        return false;
    try {
        nlohmann::json result = s_context->call(functionName, {action, cat, file, type, url});
        // Extensions may answer in different types: true, 1 and "true" all count as success, while
        // 0, "TRUE", null or an object count as false.
        if (result.is_boolean())
            return result.get<bool>();
        if (result.is_number())
            return result.get<double>() != 0;
        if (result.is_string())
            return result.get<std::string>() == "true";
        return false;
    } catch (const std::exception&) {
        return false;
    }
}

std::string OpenFileLibrary::getDeviceId() {
    if (!ensureContext())
        return "FAIL";
    try {
        nlohmann::json result = s_context->call("getDeviceId", {});
        // A missing answer is a failure, not the text "null".
        if (result.is_null())
            return "FAIL";
        // An answer that is not text is written out as JSON, so the number 42 becomes "42".
        return result.is_string() ? result.get<std::string>() : result.dump();
    } catch (const std::exception&) {
        return "FAIL";
    }
}

} // namespace openfile
