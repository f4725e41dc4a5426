#pragma once

#include "platform/native/IExtensionContext.h"
#include "platform/net/UrlOpener.h"

namespace openfile {

/// The document opener on the desktop: "openFile" hands a packaged file to the desktop's
/// viewer at once, so it always answers true or false and never sends "READY".
class DesktopOpenFileContext final : public platform::IExtensionContext {
public:
    explicit DesktopOpenFileContext(platform::UrlOpener opener) : m_opener(std::move(opener)) {}

    const std::string& contextId() const override { return m_id; }
    const std::string& contextType() const override { return m_type; }
    /// "openFile"(action, category, file, mime type, url): the file is a path below the
    /// assets folder.
    nlohmann::json call(const std::string& functionName,
                        const std::vector<nlohmann::json>& arguments) override;

private:
    platform::UrlOpener m_opener;
    std::string m_id = "com.kelmo.openfile.OpenFileContext";
    std::string m_type = "openFile";
};

} // namespace openfile
