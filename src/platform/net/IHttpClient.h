#pragma once

#include "platform/core/EventDispatcher.h"
#include "platform/net/HttpEvent.h"

#include <string>

namespace platform {

/// HTTP for the game's web service and for pictures it shows. Every request ends in exactly one
/// HttpEvent on this dispatcher (unless cancelled), always from poll() on the main loop, never
/// inside the call that started it. Only http and https URLs are fetched.
class IHttpClient : public EventDispatcher {
public:
    /// Posts `body` with the given content type. The body of any answer comes back, whatever the
    /// status.
    virtual RequestId post(const std::string& url, const std::string& body,
                           const std::string& contentType) = 0;
    /// Downloads a picture and decodes it; anything that is not a picture, or an answer other
    /// than 2xx, is an ioError.
    virtual RequestId getPicture(const std::string& url) = 0;
    /// Drops the request; it sends no event. False when it was not in flight.
    virtual bool cancel(RequestId id) = 0;
    virtual std::size_t inFlight() const = 0;
    /// Moves transfers on and sends the events of those that ended.
    virtual void poll() = 0;
};

} // namespace platform
