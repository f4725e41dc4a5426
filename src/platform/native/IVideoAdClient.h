#pragma once

#include "platform/core/EventDispatcher.h"
#include "platform/native/AdEvent.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {

/// A video ad network's client: it says whether an ad is ready, shows it, and sends
/// AdEvent::AD_FINISHED when the ad ends.
class IVideoAdClient : public EventDispatcher {
public:
    virtual bool isAdAvailable() const = 0;
    /// Shows the ready ad; the game always sets the network's one option flag.
    virtual void playAd(bool option) = 0;
    virtual void setSoundEnabled(bool enabled) = 0;
};

/// Makes the video network's client for the app's ids as registered there ([iOS id, Android id]).
class IVideoAdNetwork {
public:
    virtual ~IVideoAdNetwork() = default;
    /// None when the client cannot be made on this device.
    virtual std::shared_ptr<IVideoAdClient> create(const std::vector<std::string>& appIds) = 0;
};

} // namespace platform
