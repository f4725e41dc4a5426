/*
 * Sends the ad's end on request and hands out a new client for each create().
 */
#include "support/doubles/FakeVideoAdNetwork.h"

namespace platform {

void FakeVideoAdClient::finish() {
    AdEvent event(AdEvent::AD_FINISHED);
    dispatchEvent(event);
}

std::shared_ptr<IVideoAdClient> FakeVideoAdNetwork::create(const std::vector<std::string>& appIds) {
    m_requests.push_back(appIds);
    // A refused request is still recorded, and client() keeps the earlier client.
    if (!m_creatable)
        return nullptr;
    m_client = std::make_shared<FakeVideoAdClient>();
    return m_client;
}

} // namespace platform
