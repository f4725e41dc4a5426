#pragma once

#include "platform/native/IVideoAdClient.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {

/// A video client for tests: an ad is ready when the test says so, plays and sound switches are
/// recorded, and finish() ends the ad.
class FakeVideoAdClient final : public IVideoAdClient {
public:
    bool isAdAvailable() const override { return m_available; }
    void playAd(bool option) override { m_plays.push_back(option); }
    void setSoundEnabled(bool enabled) override { m_sound.push_back(enabled); }

    void setAdAvailable(bool available) { m_available = available; }
    /// Sends AdEvent::AD_FINISHED.
    void finish();

    /// The option flag of each playAd(), in order.
    const std::vector<bool>& plays() const { return m_plays; }
    /// Each setSoundEnabled(), in order.
    const std::vector<bool>& soundSwitches() const { return m_sound; }

private:
    bool m_available = false;
    std::vector<bool> m_plays;
    std::vector<bool> m_sound;
};

/// Makes FakeVideoAdClients (or, when told, none) and keeps the last one for the test.
class FakeVideoAdNetwork final : public IVideoAdNetwork {
public:
    std::shared_ptr<IVideoAdClient> create(const std::vector<std::string>& appIds) override;

    void setCreatable(bool creatable) { m_creatable = creatable; }
    const std::shared_ptr<FakeVideoAdClient>& client() const { return m_client; }
    /// The ids of each create(), in order.
    const std::vector<std::vector<std::string>>& requests() const { return m_requests; }

private:
    bool m_creatable = true;
    std::shared_ptr<FakeVideoAdClient> m_client;
    std::vector<std::vector<std::string>> m_requests;
};

} // namespace platform
