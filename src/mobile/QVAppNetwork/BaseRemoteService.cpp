/*
 * Holds the process-wide state of the service: application id, secret, JSON-RPC client and
 * optional statistics recorder. initApp stores the credentials, points the client at its endpoint
 * and makes the recorder if an environment was set before. Signing flattens a JSON value into one
 * text with makeString and hashes it with the secret. The statistics calls pass records to the
 * recorder and do nothing without one.
 */
#include "mobile/QVAppNetwork/BaseRemoteService.h"

#include "mobile/QVAppNetwork/JSONRpcProxyImpl.h"
#include "mobile/QVAppNetwork/StatsEventFactory.h"
#include "mobile/QVAppNetwork/util/DeviceInfo.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace mobile {

// Statics of one file are destroyed in reverse order of definition, so the recorder, defined
// later, goes before the client it was made over.
std::unique_ptr<IJSONRpcProxy> BaseRemoteService::s_proxy;
int BaseRemoteService::s_appId = 0;
std::optional<std::string> BaseRemoteService::s_appSecret;
std::string BaseRemoteService::s_defaultEndpoint;
JSONRpcTransport BaseRemoteService::s_transport;
std::unique_ptr<Stats> BaseRemoteService::s_stats;
std::optional<StatsEnvironment> BaseRemoteService::s_statsEnvironment;

namespace {

// Member names are ordered by UTF-16 code units, as the service orders them.
std::u16string toUtf16(const std::string& s) {
    std::u16string out;
    for (size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        char32_t cp;
        size_t len;
        if (c < 0x80) {
            cp = c;
            len = 1;
        } else if ((c >> 5) == 0x6) {
            cp = c & 0x1F;
            len = 2;
        } else if ((c >> 4) == 0xE) {
            cp = c & 0x0F;
            len = 3;
        } else {
            cp = c & 0x07;
            len = 4;
        }
        // Each continuation byte adds six bits: the bytes C3 A9 start as 3 and become 3 * 64 +
        // 0x29 = 0xE9. The bound on i + k stops a sequence cut off at the end from reading past
        // the text.
        for (size_t k = 1; k < len && i + k < s.size(); ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        i += len;
        // Code points beyond 16 bits become a surrogate pair: U+1F600 gives D83D DE00. It
        // therefore sorts before U+FF5E, whereas plain UTF-8 byte order would put it after.
        if (cp >= 0x10000) {
            cp -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(cp));
        }
    }
    return out;
}

std::string numberText(const nlohmann::json& v) {
    if (v.is_number_integer())
        return v.dump();
    double d = v.get<double>();
    // Whole values are written without a fraction or exponent, so 5.0 gives "5" where dump() would
    // give "5.0". Below 1e21 there are at most 21 digits and a sign, which fits the buffer.
    if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 1e21) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.0f", d);
        return buf;
    }
    // JSON has no form for these values and dump() would write null, so they are spelled out.
    if (std::isnan(d))
        return "NaN";
    if (std::isinf(d))
        return d > 0 ? "Infinity" : "-Infinity";
    return v.dump();
}

} // namespace

// Works recursively, with no separators: {"b":[1,2],"a":"x"} gives "axb12". Null and booleans add
// nothing themselves, though as members their names still count.
std::string BaseRemoteService::makeString(const nlohmann::json& value) {
    if (value.is_null() || value.is_boolean())
        return {};
    if (value.is_string())
        return value.get<std::string>();
    if (value.is_number())
        return numberText(value);
    std::string out;
    if (value.is_array()) {
        for (const auto& element : value)
            out += makeString(element);
        return out;
    }
    if (value.is_object()) {
        std::vector<std::string> names;
        for (auto it = value.begin(); it != value.end(); ++it)
            names.push_back(it.key());
        std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
            return toUtf16(a) < toUtf16(b);
        });
        for (const auto& name : names)
            out += name + makeString(value.at(name));
    }
    return out;
}

std::string BaseRemoteService::hmacMd5Hex(const std::string& key, const std::string& text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    HMAC(EVP_md5(), key.data(), static_cast<int>(key.size()),
         reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest, &length);
    static const char* hex = "0123456789abcdef";
    std::string out;
    // Two digits per byte, high half first and leading zeros kept, so 0x05 gives "05" and the 16
    // bytes of MD5 give 32 digits.
    for (unsigned int i = 0; i < length; ++i) {
        out += hex[digest[i] >> 4];
        out += hex[digest[i] & 0xF];
    }
    return out;
}

std::string BaseRemoteService::getHmac(const nlohmann::json& params) {
    return hmacMd5Hex(s_appSecret.value_or(""), makeString(params));
}

nlohmann::json BaseRemoteService::deviceInfo() {
    return DeviceInfo::getInfoObject();
}

IJSONRpcProxy& BaseRemoteService::RPCProxy() {
    // The transport is handed over when the client is created. The returned reference is valid
    // until reset() destroys the client.
    if (!s_proxy)
        s_proxy = std::make_unique<JSONRpcProxyImpl>(s_transport);
    return *s_proxy;
}

void BaseRemoteService::initApp(int appId, const std::optional<std::string>& appSecret,
                                const std::optional<std::string>& endpoint) {
    // A call without a secret leaves the service unstarted and may be repeated; after a successful
    // start, further calls change nothing until reset().
    if (s_appSecret || !appSecret)
        return;
    s_appId = appId;
    s_appSecret = appSecret;
    RPCProxy().setServerURL(endpoint.value_or(s_defaultEndpoint));
    // The recorder is made only here, so an environment set after the start has no effect. A
    // missing device source is filled in with this class's own record.
    if (s_statsEnvironment) {
        if (!s_statsEnvironment->deviceInfo)
            s_statsEnvironment->deviceInfo = [] { return deviceInfo(); };
        s_stats = std::make_unique<Stats>(RPCProxy(), *s_statsEnvironment, s_appId,
                                          [](const nlohmann::json& p) { return getHmac(p); });
    }
}

void BaseRemoteService::userAction() {
    if (started() && s_stats)
        s_stats->addEvent(std::nullopt);
}

void BaseRemoteService::action(const std::string& name, const std::optional<std::string>& arg) {
    if (started() && s_stats)
        s_stats->addEvent(StatsEventFactory::action(name, arg));
}

void BaseRemoteService::startLevel(const std::string& levelId) {
    if (started() && s_stats)
        s_stats->addEvent(StatsEventFactory::startLevel(levelId));
}

void BaseRemoteService::finishLevel(const std::string& levelId, int score, int starsPercent,
                                    bool isFinal) {
    if (started() && s_stats)
        s_stats->addEvent(StatsEventFactory::finishLevel(levelId, score, starsPercent, isFinal));
}

void BaseRemoteService::setTransport(JSONRpcTransport transport) {
    s_transport = std::move(transport);
}

void BaseRemoteService::reset() {
    // The recorder was made over the client, so it is destroyed first.
    s_stats.reset();
    s_statsEnvironment.reset();
    s_proxy.reset();
    s_appId = 0;
    s_appSecret.reset();
    s_defaultEndpoint.clear();
    s_transport = {};
}

} // namespace mobile
