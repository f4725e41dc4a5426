#pragma once

#include <string>

namespace platform {

/// The one test of "is this a web address we may fetch or open": an absolute http or https URL
/// with a host, as libcurl parses it.
class WebUrl {
public:
    static bool isHttpOrHttps(const std::string& url);
};

} // namespace platform
