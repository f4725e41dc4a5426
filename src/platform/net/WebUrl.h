#pragma once

#include <optional>
#include <string>

namespace platform {

/// The one reading of web addresses, as libcurl (which fetches them) parses them, so a check and
/// the fetch never disagree about where a request goes.
class WebUrl {
public:
    struct Parts {
        /// Lower case, e.g. "https".
        std::string scheme;
        /// As libcurl normalises it: IPv4 numbers dotted ("127.0.0.1"), IPv6 in brackets.
        std::string host;
        /// The explicit port, or the scheme's default.
        int port = 0;
        /// A user name or password written before the host ("user:pw@host").
        bool hasUserInfo = false;
        /// The whole address as libcurl writes it back.
        std::string normalized;
    };

    /// Nothing when the text is not an absolute URL with a scheme and a host.
    static std::optional<Parts> parse(const std::string& url);
    /// An absolute http or https URL with a host.
    static bool isHttpOrHttps(const std::string& url);
    /// A host that can only be this machine: "localhost", an address in 127.0.0.0/8 or ::1.
    /// Names that merely look alike ("localhost.", "127.0.0.1.example") are not.
    static bool isLoopbackHost(const std::string& host);
};

} // namespace platform
