#pragma once

#include "platform/native/ExtensionRegistry.h"
#include "platform/native/IExtensionContext.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <string>

namespace deviceid {

/// The bridge to the maker's device extension: device id, model, country, store pages, the
/// installed-app list and the browser. A result the extension does not give is "none", never
/// the text "null".
class DeviceIdLibrary {
public:
    static constexpr const char* CONTEXT_ID = "com.kelmo.deviceid.DeviceIdContext";
    static constexpr const char* STORE_FUNCTION = "goToNookStore";

    /// A library over the shared context, or nothing when the context cannot be made.
    static std::unique_ptr<DeviceIdLibrary> create();
    /// Where contexts come from; the application sets it at start-up.
    static void setRegistry(const platform::ExtensionRegistry* registry) { s_registry = registry; }
    static void reset();

    std::optional<std::string> getDeviceId();
    std::optional<std::string> getDeviceModel();
    std::optional<std::string> getCountry();
    std::optional<std::string> goToNookStore(const std::string& ean);
    /// The list the extension gives as JSON text; nothing when it holds no array. Throws when
    /// the text is not JSON.
    std::optional<nlohmann::json> getAppList(const std::string& regex);
    std::optional<std::string> openHtmlChrome(const std::string& url);

private:
    explicit DeviceIdLibrary(std::shared_ptr<platform::IExtensionContext> context)
        : m_context(std::move(context)) {}
    std::optional<std::string> callText(const std::string& function,
                                        const std::vector<nlohmann::json>& arguments);

    std::shared_ptr<platform::IExtensionContext> m_context;
    static const platform::ExtensionRegistry* s_registry;
    static std::shared_ptr<platform::IExtensionContext> s_context;
};

} // namespace deviceid
