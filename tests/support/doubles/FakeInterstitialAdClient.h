#pragma once

#include "platform/native/IInterstitialAdClient.h"

#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace platform {

/// An ad network for tests: records each call by name with its arguments as texts (alignments
/// as "left", "center", "right", "top", "bottom"; flags as "true"/"false"), keeps whether a
/// banner shows, can be made to throw on chosen calls, and sends the network's events when the
/// test says so.
class FakeInterstitialAdClient final : public IInterstitialAdClient {
public:
    struct Call {
        std::string name;
        std::vector<std::string> arguments;
        friend bool operator==(const Call&, const Call&) = default;
    };

    explicit FakeInterstitialAdClient(bool supported = true) : m_supported(supported) {}

    bool isSupported() const override { return m_supported; }
    void init(const std::string& publisherIdAndroid, const std::string& publisherIdIos) override;
    void setBannerUnitIds(const std::string& android, const std::string& ios) override;
    void showBanner(AdAlign horizontal, AdAlign vertical) override;
    void hideBanner() override;
    void loadInterstitial(const std::string& android, const std::string& ios,
                          bool showWhenLoaded) override;

    void setSupported(bool supported) { m_supported = supported; }
    /// The named call ("init", "showBanner", ...) throws from now on.
    void failOn(const std::string& name) { m_failing.insert(name); }

    void dismiss(bool isInterstitial);
    void failToReceive(bool isInterstitial);
    void leaveApplication();

    const std::vector<Call>& calls() const { return m_calls; }
    std::vector<std::string> callNames() const;
    /// Where the banner shows, or none while hidden.
    std::optional<std::pair<AdAlign, AdAlign>> banner() const { return m_banner; }
    void clear() { m_calls.clear(); }

    static const char* alignName(AdAlign align);

private:
    void record(std::string name, std::vector<std::string> arguments);

    bool m_supported;
    std::set<std::string> m_failing;
    std::vector<Call> m_calls;
    std::optional<std::pair<AdAlign, AdAlign>> m_banner;
};

} // namespace platform
