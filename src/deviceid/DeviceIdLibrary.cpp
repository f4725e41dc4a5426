/*
 * Asks a native extension for facts and actions by function name and turns the answers into
 * optional text. create() hands out objects over one shared context, made from the registry on
 * first need, so setRegistry has to come before it. The public calls go through callText, and
 * getAppList parses the text it gets back into JSON.
 */
#include "deviceid/DeviceIdLibrary.h"

#include "platform/core/JsonInput.h"

#include <stdexcept>

namespace deviceid {

const platform::ExtensionRegistry* DeviceIdLibrary::s_registry = nullptr;
std::shared_ptr<platform::IExtensionContext> DeviceIdLibrary::s_context;

std::unique_ptr<DeviceIdLibrary> DeviceIdLibrary::create() {
    // When no context could be made, s_context stays empty and the next create() tries again.
    if (!s_context && s_registry)
        s_context = s_registry->createContext(CONTEXT_ID);
    if (!s_context)
        return nullptr;
    return std::unique_ptr<DeviceIdLibrary>(new DeviceIdLibrary(s_context));
}

void DeviceIdLibrary::reset() {
    s_registry = nullptr;
    // Libraries already handed out keep their own share of the context.
    s_context.reset();
}

std::optional<std::string> DeviceIdLibrary::callText(const std::string& function,
                                                     const std::vector<nlohmann::json>& args) {
    nlohmann::json result;
    try {
        result = m_context->call(function, args);
    } catch (const std::exception&) {
        return std::nullopt;
    }
    if (result.is_null())
        return std::nullopt;
    if (result.is_string())
        return result.get<std::string>();
    // Other kinds come back as JSON text: the number 7 as "7", an array in a form getAppList can
    // parse again.
    return result.dump();
}

std::optional<std::string> DeviceIdLibrary::getDeviceId() {
    return callText("getDeviceId", {});
}

std::optional<std::string> DeviceIdLibrary::getDeviceModel() {
    return callText("getDeviceModel", {});
}

std::optional<std::string> DeviceIdLibrary::getCountry() {
    return callText("getCountry", {});
}

std::optional<std::string> DeviceIdLibrary::goToNookStore(const std::string& ean) {
    return callText(STORE_FUNCTION, {ean});
}

std::optional<nlohmann::json> DeviceIdLibrary::getAppList(const std::string& regex) {
    auto text = callText("getAppList", {regex});
    if (!text)
        return std::nullopt;
    nlohmann::json parsed = platform::JsonInput::parse(*text);
    if (parsed.is_discarded())
        throw std::runtime_error("getAppList: the extension's answer is not JSON");
    // Valid JSON of another kind, such as {} or null, counts as no list.
    if (!parsed.is_array())
        return std::nullopt;
    return parsed;
}

std::optional<std::string> DeviceIdLibrary::openHtmlChrome(const std::string& url) {
    return callText("openHtmlChrome", {url});
}

} // namespace deviceid
