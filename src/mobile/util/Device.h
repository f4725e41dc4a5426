#pragma once

#include <string>

namespace mobile {

/// The operating system as the game's logic sees it, detected from the runtime's version text
/// once and cached.
class Device {
public:
    static constexpr int UNKNOWN = 0;
    static constexpr int IOS = 1;
    static constexpr int ANDROID = 2;
    static constexpr int BLACKBERRY = 3;

    static int os();
    /// The runtime's version text ("AND 33", "IOS 17", ...); set by the application at start-up.
    static void setVersionText(const std::string& text);
    static const std::string& versionText() { return s_versionText; }
    static void reset();

    /// The detection rule shared with the device record: "IOS", else "QNX", else "AND".
    static int detect(const std::string& versionText);

private:
    static int s_os;
    static std::string s_versionText;
};

} // namespace mobile
