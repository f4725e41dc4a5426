#pragma once

#include "platform/native/IVideoAdClient.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace platform {

/// A video client for tests: an ad is ready when the test says so, plays and sound switches are
/// recorded, and finish() ends the ad.
class FakeVideoAdClient final : public IVideoAdClient {
public:
    bool isAdAvailable() const override;
    void playAd(bool option) override;
    void setSoundEnabled(bool enabled) override;

    /// The named call ("isAdAvailable", "playAd", "setSoundEnabled") throws from now on, as a
    /// misbehaving native client would.
    void failOn(const std::string& call) { m_failing.insert(call); }
    void setAdAvailable(bool available) { m_available = available; }
    /// Sends AdEvent::AD_FINISHED.
    void finish();

    /// The option flag of each playAd(), in order.
    const std::vector<bool>& plays() const { return m_plays; }
    /// Each setSoundEnabled(), in order.
    const std::vector<bool>& soundSwitches() const { return m_sound; }

private:
    void maybeFail(const std::string& call) const;

    bool m_available = false;
    std::set<std::string> m_failing;
    std::vector<bool> m_plays;
    std::vector<bool> m_sound;
};

/// Makes FakeVideoAdClients (or, when told, none) and keeps the last one for the test.
class FakeVideoAdNetwork final : public IVideoAdNetwork {
public:
    std::shared_ptr<IVideoAdClient> create(const std::vector<std::string>& appIds) override;

    void setCreatable(bool creatable) { m_creatable = creatable; }
    /// create() throws from now on.
    void setThrowing(bool throwing) { m_throwing = throwing; }
    const std::shared_ptr<FakeVideoAdClient>& client() const { return m_client; }
    /// The ids of each create(), in order.
    const std::vector<std::vector<std::string>>& requests() const { return m_requests; }

private:
    bool m_creatable = true;
    bool m_throwing = false;
    std::shared_ptr<FakeVideoAdClient> m_client;
    std::vector<std::vector<std::string>> m_requests;
};

} // namespace platform
