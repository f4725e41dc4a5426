/*
 * Answers the extension's one supported function by passing the file argument to the URL opener
 * and returning its success as a boolean.
 */
#include "openfile/DesktopOpenFileContext.h"

#include "platform/core/Log.h"

#include <stdexcept>

namespace openfile {

nlohmann::json DesktopOpenFileContext::call(const std::string& functionName,
                                            const std::vector<nlohmann::json>& arguments) {
    // OpenFileLibrary catches this exception, so on this context its getDeviceId() answers "FAIL".
    if (functionName != "openFile")
        throw std::runtime_error("the desktop document opener has no function " + functionName);
    // Only the third argument, the file, is used; without it the opener is not called.
    if (arguments.size() < 3 || !arguments[2].is_string())
        return false;
    auto result = m_opener.openDocument(arguments[2].get<std::string>());
    if (!result.ok())
        platform::Log::warning("could not open " + arguments[2].get<std::string>() + ": " +
                               result.message);
    return result.ok();
}

} // namespace openfile
