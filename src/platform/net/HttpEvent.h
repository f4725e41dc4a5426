#pragma once

#include "platform/core/Event.h"
#include "platform/net/Picture.h"

#include <cstdint>
#include <memory>
#include <string>

namespace platform {

using RequestId = std::uint64_t;

/// The one result of an HTTP request: "complete" with the status and body (and, for a picture
/// download, the decoded picture), "ioError" (no connection, a time-out, a broken transfer, a
/// picture that would not decode) or "securityError" (a refused scheme, a TLS or certificate
/// failure).
class HttpEvent : public Event {
public:
    static constexpr const char* COMPLETE = "complete";
    static constexpr const char* IO_ERROR = "ioError";
    static constexpr const char* SECURITY_ERROR = "securityError";

    HttpEvent(std::string type, RequestId id) : Event(std::move(type)), m_id(id) {}

    RequestId requestId() const { return m_id; }
    /// The HTTP status of a completed request; 0 when there was no answer.
    int status = 0;
    std::string body;
    /// Set on a completed picture download.
    std::shared_ptr<const Picture> picture;
    /// What went wrong, for the log; never shown to the player.
    std::string message;

private:
    RequestId m_id;
};

} // namespace platform
