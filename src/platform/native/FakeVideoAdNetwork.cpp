/*
 * Scripted video ads: a call set to fail throws before it changes anything.
 */
#include "platform/native/FakeVideoAdNetwork.h"

#include <stdexcept>

namespace platform {

void FakeVideoAdClient::maybeFail(const std::string& call) const {
    if (m_failing.count(call))
        throw std::runtime_error(call + " failed");
}

bool FakeVideoAdClient::isAdAvailable() const {
    maybeFail("isAdAvailable");
    return m_available;
}

void FakeVideoAdClient::playAd(bool option) {
    maybeFail("playAd");
    // Reached only when maybeFail() lets the call through, so plays() leaves out plays that threw.
    m_plays.push_back(option);
}

void FakeVideoAdClient::setSoundEnabled(bool enabled) {
    maybeFail("setSoundEnabled");
    m_sound.push_back(enabled);
}

void FakeVideoAdClient::finish() {
    AdEvent event(AdEvent::AD_FINISHED);
    dispatchEvent(event);
}

std::shared_ptr<IVideoAdClient> FakeVideoAdNetwork::create(const std::vector<std::string>& appIds) {
    // Recorded first, so requests() also holds attempts that then throw or return null. Those
    // attempts leave the previous client in m_client.
    m_requests.push_back(appIds);
    if (m_throwing)
        throw std::runtime_error("create failed");
    if (!m_creatable)
        return nullptr;
    m_client = std::make_shared<FakeVideoAdClient>();
    return m_client;
}

} // namespace platform
