/*
 * Gathers the device record from three sources: the values given to configure, the device
 * extension and the stored id file. All state is static and filled on first need, so configure has
 * to run before the getters for its values to count. The id and the OS code are settled once and
 * kept until reset, while model and country are asked for again as long as no text has come back.
 */
#include "mobile/QVAppNetwork/util/DeviceInfo.h"

#include "deviceid/DeviceIdLibrary.h"
#include "mobile/QVAppNetwork/util/Latin1.h"
#include "mobile/util/Device.h"

#include <charconv>
#include <cstdio>

namespace mobile {

DeviceInfo::Environment DeviceInfo::s_env;
bool DeviceInfo::s_taken = false;
std::string DeviceInfo::s_uuid;
int DeviceInfo::s_os = -1;
std::optional<std::string> DeviceInfo::s_model;
std::optional<std::string> DeviceInfo::s_country;
std::unique_ptr<deviceid::DeviceIdLibrary> DeviceInfo::s_library;

void DeviceInfo::configure(Environment env) {
    // Drops the id, OS code, model, country and extension taken under the earlier environment, so
    // that nothing cached outlives the values it came from.
    reset();
    s_env = std::move(env);
}

void DeviceInfo::reset() {
    s_env = Environment();
    s_taken = false;
    s_uuid.clear();
    s_os = -1;
    s_model.reset();
    s_country.reset();
    s_library.reset();
}

deviceid::DeviceIdLibrary* DeviceInfo::library() {
    // When the extension cannot be had, try again at the next need.
    if (!s_library)
        s_library = deviceid::DeviceIdLibrary::create();
    return s_library.get();
}

std::string DeviceInfo::idFromFraction(double fraction) {
    // The negated comparison also catches NaN, for which every ordered comparison is false.
    if (!(fraction >= 0.0) || fraction >= 1.0)
        fraction = 0.0;
    // The shortest fixed text that reads back as the same number (never an exponent form);
    // its digits after the point are cut, not rounded, to ten.
    char text[400];
    // 400 characters are enough: the longest fixed form of a double below 1 needs about 326, for
    // the tiniest values.
    auto written = std::to_chars(text, text + sizeof text, fraction, std::chars_format::fixed);
    std::string digits(text, written.ptr);
    auto point = digits.find('.');
    // Zero is written as "0" without a point, so it leaves no digits here and becomes ten zeros
    // below.
    digits = point == std::string::npos ? std::string() : digits.substr(point + 1);
    // Cuts or fills to ten: 0.25 gives "2500000000", and 0.123456789123 gives "1234567891".
    digits.resize(DEVICE_ID_LENGTH, '0');
    return digits;
}

const std::string& DeviceInfo::uuid() {
    if (s_taken)
        return s_uuid;
    // Set before any source is tried, so the id is chosen once and later calls return the same
    // text even if the extension turns up afterwards.
    s_taken = true;
    if (auto* lib = library()) {
        auto id = lib->getDeviceId();
        if (id && !id->empty()) {
            s_uuid = *id;
            return s_uuid;
        }
    }
    if (s_env.storage) {
        auto stored = s_env.storage->read(DEVICE_ID_FILE);
        // A file shorter than ten bytes counts as absent and is overwritten by the new id below.
        if (stored && stored->size() >= DEVICE_ID_LENGTH) {
            // The cut is made on the raw bytes, before conversion, so the resulting text can be
            // longer than ten bytes when some are above 0x7F.
            s_uuid = latin1ToUtf8(stored->substr(0, DEVICE_ID_LENGTH));
            return s_uuid;
        }
    }
    s_uuid = idFromFraction(s_env.random ? s_env.random->nextReal() : 0.0);
    if (s_env.storage)
        s_env.storage->write(DEVICE_ID_FILE, s_uuid);
    return s_uuid;
}

int DeviceInfo::os() {
    // -1 means not detected yet. UNKNOWN is a real code, so a failed detection is kept too and not
    // repeated.
    if (s_os < 0) {
        switch (Device::detect(s_env.versionText)) {
        case Device::IOS:
            s_os = IOS;
            break;
        case Device::BLACKBERRY:
            s_os = BLACKBERRY;
            break;
        case Device::ANDROID:
            s_os = ANDROID;
            break;
        default:
            s_os = UNKNOWN;
        }
    }
    return s_os;
}

std::optional<std::string>
DeviceInfo::remembered(std::optional<std::string>& cache,
                       std::optional<std::string> (deviceid::DeviceIdLibrary::*ask)()) {
    if (cache && !cache->empty())
        return cache;
    auto* lib = library();
    if (!lib)
        return std::nullopt;
    auto answer = (lib->*ask)();
    // An empty text is stored and returned as well, but the check at the top does not accept it,
    // so the next call asks again.
    if (answer)
        cache = answer;
    return answer;
}

std::optional<std::string> DeviceInfo::getModel() {
    return remembered(s_model, &deviceid::DeviceIdLibrary::getDeviceModel);
}

std::optional<std::string> DeviceInfo::getCountry() {
    return remembered(s_country, &deviceid::DeviceIdLibrary::getCountry);
}

void DeviceInfo::goToNookStore(const std::string& ean) {
    if (auto* lib = library())
        lib->goToNookStore(ean);
}

nlohmann::json DeviceInfo::getInfoObject() {
    const std::string& id = uuid();
    auto model = getModel();
    auto country = getCountry();
    nlohmann::json record = {
        {"screen_resolution", {{"xRes", s_env.xRes}, {"yRes", s_env.yRes}}},
        {"os_code", os()},
        {"os_version", 0},
        {"app_version", s_env.appVersion},
        {"uuid", id},
        {"language", s_env.language},
        {"dpi", s_env.dpi},
    };
    // A missing model or country is sent as an explicit null, so the record has the same keys
    // every time.
    record["model"] = model ? nlohmann::json(*model) : nlohmann::json();
    record["country"] = country ? nlohmann::json(*country) : nlohmann::json();
    return record;
}

} // namespace mobile
