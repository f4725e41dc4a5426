#pragma once

#include "platform/core/EventDispatcher.h"
#include "platform/native/ExtensionRegistry.h"
#include "platform/native/IExtensionContext.h"

#include <memory>
#include <string>

namespace openfile {

/// The bridge to the document-opener extension: hands a packaged document to the system's
/// viewer. Its context's status notices are sent again from this object.
class OpenFileLibrary : public platform::EventDispatcher {
public:
    static constexpr const char* CONTEXT_ID = "com.kelmo.openfile.OpenFileContext";
    static constexpr const char* CONTEXT_TYPE = "openFile";

    OpenFileLibrary() = default;
    ~OpenFileLibrary() override;

    static void setRegistry(const platform::ExtensionRegistry* registry) { s_registry = registry; }
    static void reset();

    /// True: handed to a viewer now. False: being prepared (a "READY" status follows) or no
    /// opener could be reached.
    bool openFile(const std::string& functionName, const std::string& action,
                  const std::string& cat, const std::string& file, const std::string& type,
                  const std::string& url);
    /// The extension's device id, or "FAIL" without a context.
    std::string getDeviceId();

private:
    bool ensureContext();

    platform::ScopedListener m_statusListener;
    static const platform::ExtensionRegistry* s_registry;
    static std::shared_ptr<platform::IExtensionContext> s_context;
};

} // namespace openfile
