/*
 * Works out the platform code from the version text on the first request and keeps it until the
 * text is set again or reset.
 */
#include "mobile/util/Device.h"

namespace mobile {

int Device::s_os = -1;
std::string Device::s_versionText;

int Device::detect(const std::string& text) {
    if (text.find("IOS") != std::string::npos)
        return IOS;
    if (text.find("QNX") != std::string::npos)
        return BLACKBERRY;
    if (text.find("AND") != std::string::npos)
        return ANDROID;
    return UNKNOWN;
}

int Device::os() {
    // Only -1 means "not detected yet"; UNKNOWN is 0, so an unrecognised text is cached as well
    // and not searched again.
    if (s_os < 0)
        s_os = detect(s_versionText);
    return s_os;
}

void Device::setVersionText(const std::string& text) {
    s_versionText = text;
    s_os = -1;
}

void Device::reset() {
    s_os = -1;
    s_versionText.clear();
}

} // namespace mobile
