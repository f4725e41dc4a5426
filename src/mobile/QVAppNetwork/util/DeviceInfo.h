#pragma once

#include "platform/core/Random.h"
#include "platform/storage/AppStorage.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <string>

namespace deviceid {
class DeviceIdLibrary;
}

namespace mobile {

/// The device record the maker's service receives, with a device id that survives restarts in
/// "dev_id.txt", and the store-page call of the cross-promotion client.
class DeviceInfo {
public:
    static constexpr int ANDROID = 0;
    static constexpr int IOS = 3;
    static constexpr int BLACKBERRY = 4;
    static constexpr int UNKNOWN = 5;
    static constexpr size_t DEVICE_ID_LENGTH = 10;
    static constexpr const char* DEVICE_ID_FILE = "dev_id.txt";

    /// What the record is made of; the application gives it at start-up.
    struct Environment {
        std::string versionText;
        int xRes = 0;
        int yRes = 0;
        std::string language;
        int dpi = 0;
        std::string appVersion;
        platform::AppStorage* storage = nullptr;
        platform::IRandom* random = nullptr;
    };
    static void configure(Environment env);
    static void reset();

    /// A new record on each call.
    static nlohmann::json getInfoObject();
    static std::optional<std::string> getModel();
    static std::optional<std::string> getCountry();
    static void goToNookStore(const std::string& ean);
    static int os();
    static const std::string& app_version() { return s_env.appVersion; }
    static const std::string& uuid();

    /// Ten digits from a uniform fraction in [0, 1): the digits after its "0.", cut or filled
    /// with "0" to ten.
    static std::string idFromFraction(double fraction);

private:
    static deviceid::DeviceIdLibrary* library();
    /// Asks the extension until it gives a non-empty text, then keeps that text.
    static std::optional<std::string>
    remembered(std::optional<std::string>& cache,
               std::optional<std::string> (deviceid::DeviceIdLibrary::*ask)());

    static Environment s_env;
    static bool s_taken;
    static std::string s_uuid;
    static int s_os;
    static std::optional<std::string> s_model;
    static std::optional<std::string> s_country;
    static std::unique_ptr<deviceid::DeviceIdLibrary> s_library;
};

} // namespace mobile
