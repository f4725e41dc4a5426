#pragma once

#include "platform/core/EventDispatcher.h"
#include "platform/net/IHttpClient.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class IClock;
class Scheduler;
class Settings;

/// HTTP on libcurl's multi interface: nothing blocks, poll() (each display frame of the
/// scheduler, or each loop turn) moves every transfer on. TLS peer and host verification are
/// always on. The connect time-out is libcurl's; the total time-out is measured on the
/// scheduler's clock (libcurl keeps the same limit in real time as a backstop); both end as an
/// ioError.
class CurlHttpClient final : public IHttpClient {
public:
    struct Options {
        long connectTimeoutMs = 15'000;
        long totalTimeoutMs = 60'000;
        /// Pictures larger than this are refused as an ioError.
        std::int64_t maxPictureBytes = 8 * 1024 * 1024;
        /// Answers to a post larger than this end as an ioError while they stream in, so a
        /// server cannot make the game hold an answer of any size.
        std::int64_t maxAnswerBytes = 4 * 1024 * 1024;
        /// A CA bundle to trust instead of the system's (empty: the system's).
        std::string caFile;
        /// A folder of hashed CA certificates to trust instead of the system's (empty: none).
        std::string caPath;
    };

    /// Where the authorities to trust come from: the setting "server.caFile" (a private
    /// authority, e.g. a staging server's), else the standard SSL_CERT_FILE; SSL_CERT_DIR
    /// names a folder. Verification stays on whatever they say.
    using EnvLookup = std::function<const char*(const char*)>;
    static Options optionsFor(const Settings& settings, const EnvLookup& env = {});

    explicit CurlHttpClient(Scheduler& scheduler);
    CurlHttpClient(Scheduler& scheduler, Options options);
    ~CurlHttpClient() override;

    RequestId post(const std::string& url, const std::string& body,
                   const std::string& contentType) override;
    RequestId getPicture(const std::string& url) override;
    bool cancel(RequestId id) override;
    std::size_t inFlight() const override;
    void poll() override;

    /// Waits up to `maxMs` for network activity; an idle loop (or a test) calls this instead of
    /// spinning.
    void waitForActivity(int maxMs);

private:
    struct Request;

    /// A URL that is not http or https gets its securityError at the next poll().
    std::optional<RequestId> refuseUnlessWeb(const std::string& url);
    Request& start(const std::string& url, bool picture);
    void finish(Request& request, int curlCode);
    void deliver(std::unique_ptr<HttpEvent> event);
    void remove(RequestId id);

    IClock& m_clock;
    Options m_options;
    void* m_multi;
    RequestId m_nextId = 1;
    std::map<RequestId, std::unique_ptr<Request>> m_requests;
    /// Results decided without a transfer (a refused URL) wait here for the next poll().
    std::vector<std::unique_ptr<HttpEvent>> m_ready;
    ScopedListener m_framePoll;
};

} // namespace platform
