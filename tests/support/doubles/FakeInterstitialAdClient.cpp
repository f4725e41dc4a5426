/*
 * Logs ad calls as texts and follows the banner's state. Each client method goes through record(),
 * which may throw, before it changes anything else; the network's events are sent only by
 * dismiss(), failToReceive() and leaveApplication(), which are not logged.
 */
#include "support/doubles/FakeInterstitialAdClient.h"

#include <stdexcept>

namespace platform {

namespace {
std::string flag(bool value) {
    return value ? "true" : "false";
}
} // namespace

const char* FakeInterstitialAdClient::alignName(AdAlign align) {
    switch (align) {
    case AdAlign::Left:
        return "left";
    case AdAlign::Center:
        return "center";
    case AdAlign::Right:
        return "right";
    case AdAlign::Top:
        return "top";
    case AdAlign::Bottom:
        return "bottom";
    }
    // Reached only by a value outside the listed alignments.
    return "?";
}

void FakeInterstitialAdClient::record(std::string name, std::vector<std::string> arguments) {
    // The entry is added before the throw, so a failing call still shows in calls(). name is
    // copied, not moved, because the lines below need it.
    m_calls.push_back({name, std::move(arguments)});
    if (m_failing.count(name))
        throw std::runtime_error(name + " failed");
}

void FakeInterstitialAdClient::init(const std::string& publisherIdAndroid,
                                    const std::string& publisherIdIos) {
    record("init", {publisherIdAndroid, publisherIdIos});
}

void FakeInterstitialAdClient::setBannerUnitIds(const std::string& android,
                                                const std::string& ios) {
    record("setBannerUnitIds", {android, ios});
}

void FakeInterstitialAdClient::showBanner(AdAlign horizontal, AdAlign vertical) {
    record("showBanner", {alignName(horizontal), alignName(vertical)});
    // Set only after record() returns: if showBanner is told to fail, banner() keeps what it held
    // before.
    m_banner = std::pair{horizontal, vertical};
}

void FakeInterstitialAdClient::hideBanner() {
    record("hideBanner", {});
    // Likewise a failing hideBanner leaves the banner showing.
    m_banner.reset();
}

void FakeInterstitialAdClient::loadInterstitial(const std::string& android, const std::string& ios,
                                                bool showWhenLoaded) {
    record("loadInterstitial", {android, ios, flag(showWhenLoaded)});
}

// The flag is passed on in the event alone; dismissing a banner ad doesn't clear m_banner.
void FakeInterstitialAdClient::dismiss(bool isInterstitial) {
    AdEvent event(AdEvent::DISMISSED, isInterstitial);
    dispatchEvent(event);
}

void FakeInterstitialAdClient::failToReceive(bool isInterstitial) {
    AdEvent event(AdEvent::FAILED_TO_RECEIVE, isInterstitial);
    dispatchEvent(event);
}

void FakeInterstitialAdClient::leaveApplication() {
    AdEvent event(AdEvent::LEAVE_APPLICATION);
    dispatchEvent(event);
}

std::vector<std::string> FakeInterstitialAdClient::callNames() const {
    std::vector<std::string> names;
    for (const Call& call : m_calls)
        names.push_back(call.name);
    return names;
}

} // namespace platform
