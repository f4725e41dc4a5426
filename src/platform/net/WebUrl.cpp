/*
 * Splits a web address into its parts with libcurl's URL parser and answers two questions about
 * addresses. The http check builds on parse, while the loopback check takes a bare host in the
 * form parse returns, so an IPv6 host must still have its brackets. Calls share no state, and no
 * name is looked up.
 */
#include "platform/net/WebUrl.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <netinet/in.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <memory>

namespace platform {

std::optional<WebUrl::Parts> WebUrl::parse(const std::string& url) {
    std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), &curl_url_cleanup);
    // With no flags set, libcurl does not guess a missing scheme, so "example.com/a" ends here.
    if (!parsed || curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK)
        return std::nullopt;
    auto part = [&](CURLUPart which, unsigned flags = 0) -> std::optional<std::string> {
        char* text = nullptr;
        std::optional<std::string> value;
        if (curl_url_get(parsed.get(), which, &text, flags) == CURLUE_OK && text)
            value = text;
        curl_free(text);
        return value;
    };
    Parts parts;
    parts.scheme = part(CURLUPART_SCHEME).value_or("");
    parts.host = part(CURLUPART_HOST).value_or("");
    if (parts.scheme.empty() || parts.host.empty())
        return std::nullopt;
    // An https address without a port gives 443; 0 means that no port is known.
    std::string port = part(CURLUPART_PORT, CURLU_DEFAULT_PORT).value_or("0");
    parts.port = std::atoi(port.c_str());
    parts.hasUserInfo = part(CURLUPART_USER).has_value() || part(CURLUPART_PASSWORD).has_value() ||
                        part(CURLUPART_OPTIONS).has_value();
    parts.normalized = part(CURLUPART_URL).value_or("");
    return parts;
}

bool WebUrl::isHttpOrHttps(const std::string& url) {
    auto parts = parse(url);
    return parts && (parts->scheme == "http" || parts->scheme == "https");
}

bool WebUrl::isLoopbackHost(const std::string& host) {
    std::string name = host;
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // libcurl answers "localhost" itself, with loopback addresses and no name lookup.
    if (name == "localhost")
        return true;
    in_addr v4{};
    if (inet_pton(AF_INET, host.c_str(), &v4) == 1)
        return (ntohl(v4.s_addr) >> 24) == 127;
    if (host.size() > 2 && host.front() == '[' && host.back() == ']') {
        in6_addr v6{};
        // inet_pton takes no brackets: "[::1]" has 5 characters, so 3 are taken from position 1.
        std::string inner = host.substr(1, host.size() - 2);
        return inet_pton(AF_INET6, inner.c_str(), &v6) == 1 &&
               std::memcmp(&v6, &in6addr_loopback, sizeof v6) == 0;
    }
    return false;
}

} // namespace platform
