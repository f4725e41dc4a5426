/*
 * Runs posts and picture downloads as libcurl easy handles attached to one multi handle. start()
 * builds a Request and stores it by id; post() or getPicture() adds its own options and attaches
 * the handle; poll() then drives the transfers, collects the ended ones and passes each to
 * finish(), which builds the HttpEvent, drops the Request and dispatches. Refused URLs skip
 * libcurl and wait in m_ready for the next poll(). A handle has to leave the multi handle before
 * its Request is destroyed, which is why removal goes through remove() or the destructor.
 */
#include "platform/net/CurlHttpClient.h"

#include "platform/core/Log.h"
#include "platform/core/Scheduler.h"
#include "platform/core/Settings.h"
#include "platform/display/PictureLimits.h"
#include "platform/net/WebUrl.h"

#include <SDL.h>
#include <SDL_image.h>
#include <curl/curl.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <stdexcept>

namespace platform {

namespace {

// The class keeps the multi handle as void*, so its header needs no curl header.
CURLM* multiOf(void* handle) {
    return static_cast<CURLM*>(handle);
}

// Chooses between securityError and ioError for a failed transfer. CURLE_UNSUPPORTED_PROTOCOL
// belongs here because a redirect to a scheme outside http and https ends with it.
bool isSecurityFailure(int code) {
    switch (code) {
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS:
    case CURLE_SSL_CRL_BADFILE:
    case CURLE_USE_SSL_FAILED:
    case CURLE_SSL_ENGINE_NOTFOUND:
    case CURLE_SSL_ENGINE_SETFAILED:
    case CURLE_SSL_ENGINE_INITFAILED:
        return true;
    default:
        return false;
    }
}

// The address without its query, which may carry what is not for a log.
std::string pictureName(CURL* easy) {
    char* url = nullptr;
    // The string belongs to the easy handle, so it is copied while the handle is alive. After
    // redirects this is the last address, not the requested one.
    curl_easy_getinfo(easy, CURLINFO_EFFECTIVE_URL, &url);
    std::string name = url ? url : "downloaded picture";
    // "/a.png?id=7" becomes "/a.png"; with neither mark present, find_first_of gives npos and the
    // whole name stays.
    return name.substr(0, name.find_first_of("?#"));
}

std::shared_ptr<const Picture> decodePicture(const std::string& bytes, const std::string& url) {
    // Checked before SDL_image sees the bytes, so a refused picture is never decoded.
    if (!PictureLimits::check(bytes, url))
        return nullptr;
    // SDL reads straight from `bytes` without copying, so the string has to outlive the decoding.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw)
        return nullptr;
    // The 1 makes SDL_image close `rw` itself, also when decoding fails.
    SDL_Surface* decoded = IMG_Load_RW(rw, 1);
    if (!decoded)
        return nullptr;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(decoded);
    if (!rgba)
        return nullptr;
    auto picture = std::make_shared<Picture>();
    picture->width = rgba->w;
    picture->height = rgba->h;
    picture->rgba.resize(static_cast<size_t>(rgba->w) * rgba->h * 4);
    SDL_LockSurface(rgba);
    // Copied row by row because an SDL surface may pad its rows while Picture has no padding: a
    // picture 3 pixels wide takes 12 bytes per row here, whatever rgba->pitch is.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(picture->rgba.data() + static_cast<size_t>(y) * picture->pitch(),
                    static_cast<const std::uint8_t*>(rgba->pixels) +
                        static_cast<size_t>(y) * rgba->pitch,
                    picture->pitch());
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return picture;
}

} // namespace

// One transfer and all that libcurl points into while it runs: the error buffer, the header list
// and the object itself as callback data. It lives behind a unique_ptr so that its address stays
// fixed.
struct CurlHttpClient::Request {
    RequestId id = 0;
    bool picture = false;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string response;
    // Negative means no limit.
    std::int64_t maxBytes = -1;
    bool overLimit = false;
    std::int64_t startedAt = 0;
    char error[CURL_ERROR_SIZE] = {};

    ~Request() {
        if (easy)
            curl_easy_cleanup(easy);
        // libcurl does not copy the header list, so it is freed only after the easy handle that
        // uses it. A null list is fine.
        curl_slist_free_all(headers);
    }

    static size_t write(char* data, size_t size, size_t count, void* user) {
        auto* self = static_cast<Request*>(user);
        size_t bytes = size * count;
        // The whole chunk is refused once the total would pass the limit: with a limit of 100 and
        // 98 bytes held, 2 more are accepted but 3 end the transfer.
        if (self->maxBytes >= 0 &&
            static_cast<std::int64_t>(self->response.size() + bytes) > self->maxBytes) {
            self->overLimit = true;
            return 0; // libcurl ends the transfer with a write error
        }
        self->response.append(data, bytes);
        return bytes;
    }
};

CurlHttpClient::Options CurlHttpClient::optionsFor(const Settings& settings, const EnvLookup& env) {
    auto lookup = [&env](const char* name) -> std::string {
        // An empty `env` means the real process environment; an unset variable reads as an empty
        // string.
        const char* value = env ? env(name) : std::getenv(name);
        return value ? value : "";
    };
    Options options;
    options.caFile = settings.getString("server.caFile");
    // The setting wins; SSL_CERT_FILE counts only when the setting is empty.
    if (options.caFile.empty())
        options.caFile = lookup("SSL_CERT_FILE");
    options.caPath = lookup("SSL_CERT_DIR");
    return options;
}

CurlHttpClient::CurlHttpClient(Scheduler& scheduler) : CurlHttpClient(scheduler, Options{}) {}

CurlHttpClient::CurlHttpClient(Scheduler& scheduler, Options options)
    : m_clock(scheduler.clock()), m_options(std::move(options)) {
    static std::once_flag s_global;
    // libcurl's global set-up is done once per process, however many clients are made.
    std::call_once(s_global, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    m_multi = curl_multi_init();
    if (!m_multi)
        throw std::runtime_error("cannot start the HTTP client");
    m_framePoll = ScopedListener(
        scheduler.ticker(), Event::ENTER_FRAME, [this](Event&) { poll(); }, 1000);
}

CurlHttpClient::~CurlHttpClient() {
    // Stops frame polling first, then detaches each handle, then frees the requests, and closes
    // the multi handle last; libcurl wants easy handles detached before either side is cleaned up.
    m_framePoll.reset();
    for (auto& [id, request] : m_requests)
        curl_multi_remove_handle(multiOf(m_multi), request->easy);
    m_requests.clear();
    curl_multi_cleanup(multiOf(m_multi));
}

// Makes and stores a request with the options both kinds share. It is not attached to the multi
// handle yet, so the caller can still set its own options.
CurlHttpClient::Request& CurlHttpClient::start(const std::string& url, bool picture) {
    auto request = std::make_unique<Request>();
    request->id = m_nextId++;
    request->picture = picture;
    request->startedAt = m_clock.nowMs();
    request->easy = curl_easy_init();
    if (!request->easy)
        throw std::runtime_error("cannot make an HTTP request");
    CURL* easy = request->easy;
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    // Also guards redirects: without it a server could send us on to file:// and read local files.
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    // 2 requires the certificate to match the host name.
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!m_options.caFile.empty())
        curl_easy_setopt(easy, CURLOPT_CAINFO, m_options.caFile.c_str());
    if (!m_options.caPath.empty())
        curl_easy_setopt(easy, CURLOPT_CAPATH, m_options.caPath.c_str());
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, m_options.connectTimeoutMs);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, m_options.totalTimeoutMs);
    // Keeps libcurl from using signals for its time-outs, which is unsafe in a program with
    // several threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, request->error);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Request::write);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, request.get());
    // Lets poll() get from a finished easy handle back to its Request.
    curl_easy_setopt(easy, CURLOPT_PRIVATE, request.get());
    // Taken before the move; the map then owns the same heap object, so the reference stays valid
    // until remove().
    auto& stored = *request;
    m_requests.emplace(stored.id, std::move(request));
    return stored;
}

std::optional<RequestId> CurlHttpClient::refuseUnlessWeb(const std::string& url) {
    if (WebUrl::isHttpOrHttps(url))
        return std::nullopt;
    // Uses the same counter as real transfers, so the id is unique and cancel() can find it in
    // m_ready. The event is queued because the caller does not know the id until this returns.
    RequestId id = m_nextId++;
    auto event = std::make_unique<HttpEvent>(HttpEvent::SECURITY_ERROR, id);
    event->message = "only http and https addresses are allowed";
    m_ready.push_back(std::move(event));
    return id;
}

RequestId CurlHttpClient::post(const std::string& url, const std::string& body,
                               const std::string& contentType) {
    // A line break would let the value add header lines of its own.
    if (contentType.find_first_of("\r\n") != std::string::npos)
        throw std::invalid_argument("a content type cannot hold a line break");
    if (auto refused = refuseUnlessWeb(url))
        return *refused;
    Request& request = start(url, false);
    request.headers = curl_slist_append(nullptr, ("Content-Type: " + contentType).c_str());
    // No "100 continue" round trip for small bodies.
    request.headers = curl_slist_append(request.headers, "Expect:");
    curl_easy_setopt(request.easy, CURLOPT_HTTPHEADER, request.headers);
    curl_easy_setopt(request.easy, CURLOPT_POST, 1L);
    // Set before the body: CURLOPT_COPYPOSTFIELDS copies this many bytes, and without a size it
    // would stop at the first zero byte.
    curl_easy_setopt(request.easy, CURLOPT_POSTFIELDSIZE_LARGE,
                     static_cast<curl_off_t>(body.size()));
    curl_easy_setopt(request.easy, CURLOPT_COPYPOSTFIELDS, body.data());
    request.maxBytes = m_options.maxAnswerBytes;
    // Refused at once when the server announces more; the write callback counts the rest.
    curl_easy_setopt(request.easy, CURLOPT_MAXFILESIZE_LARGE,
                     static_cast<curl_off_t>(m_options.maxAnswerBytes));
    curl_multi_add_handle(multiOf(m_multi), request.easy);
    return request.id;
}

RequestId CurlHttpClient::getPicture(const std::string& url) {
    if (auto refused = refuseUnlessWeb(url))
        return *refused;
    Request& request = start(url, true);
    request.maxBytes = m_options.maxPictureBytes;
    curl_easy_setopt(request.easy, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(request.easy, CURLOPT_FOLLOWLOCATION, 1L);
    // A sixth redirect fails the transfer as an ioError. Posts do not follow redirects; their 3xx
    // answer comes back as it is.
    curl_easy_setopt(request.easy, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(request.easy, CURLOPT_MAXFILESIZE_LARGE,
                     static_cast<curl_off_t>(m_options.maxPictureBytes));
    curl_multi_add_handle(multiOf(m_multi), request.easy);
    return request.id;
}

// Destroys the Request, so references to it are dead afterwards. An unknown id is ignored.
void CurlHttpClient::remove(RequestId id) {
    auto it = m_requests.find(id);
    if (it == m_requests.end())
        return;
    curl_multi_remove_handle(multiOf(m_multi), it->second->easy);
    m_requests.erase(it);
}

bool CurlHttpClient::cancel(RequestId id) {
    if (m_requests.count(id)) {
        remove(id);
        return true;
    }
    // Not a transfer, so it may be a refused URL whose event still waits.
    for (auto it = m_ready.begin(); it != m_ready.end(); ++it) {
        if ((*it)->requestId() == id) {
            m_ready.erase(it);
            return true;
        }
    }
    return false;
}

std::size_t CurlHttpClient::inFlight() const {
    return m_requests.size() + m_ready.size();
}

// Turns a libcurl result into the request's one event. `request` is destroyed before the event
// goes out.
void CurlHttpClient::finish(Request& request, int curlCode) {
    RequestId id = request.id;
    std::unique_ptr<HttpEvent> event;
    if (curlCode != CURLE_OK) {
        event = std::make_unique<HttpEvent>(
            isSecurityFailure(curlCode) ? HttpEvent::SECURITY_ERROR : HttpEvent::IO_ERROR, id);
        // overLimit is tested because the write callback's refusal reaches here only as a general
        // write error; CURLE_FILESIZE_EXCEEDED covers a size the server announced.
        if (request.overLimit || curlCode == CURLE_FILESIZE_EXCEEDED)
            event->message =
                "the answer is larger than " + std::to_string(request.maxBytes) + " bytes";
        else
            event->message =
                request.error[0] ? request.error : curl_easy_strerror(CURLcode(curlCode));
    } else {
        long status = 0;
        curl_easy_getinfo(request.easy, CURLINFO_RESPONSE_CODE, &status);
        // A post completes with any status, so a 404 is COMPLETE with its body; a picture needs
        // 2xx.
        if (!request.picture) {
            event = std::make_unique<HttpEvent>(HttpEvent::COMPLETE, id);
            event->status = static_cast<int>(status);
            event->body = std::move(request.response);
        } else if (status < 200 || status > 299) {
            event = std::make_unique<HttpEvent>(HttpEvent::IO_ERROR, id);
            event->status = static_cast<int>(status);
            event->message = "picture answered with status " + std::to_string(status);
        } else if (auto picture = decodePicture(request.response, pictureName(request.easy))) {
            event = std::make_unique<HttpEvent>(HttpEvent::COMPLETE, id);
            event->status = static_cast<int>(status);
            event->picture = std::move(picture);
        } else {
            event = std::make_unique<HttpEvent>(HttpEvent::IO_ERROR, id);
            event->status = static_cast<int>(status);
            event->message = "the answer is not a picture";
        }
    }
    // Removed before dispatch, so listeners no longer see it in inFlight() and may start or cancel
    // requests freely. Only `id` and `event` may be used from here on.
    remove(id);
    deliver(std::move(event));
}

void CurlHttpClient::deliver(std::unique_ptr<HttpEvent> event) {
    if (event->type() != HttpEvent::COMPLETE)
        Log::debug("request " + std::to_string(event->requestId()) + " failed: " + event->message);
    dispatchEvent(*event);
}

void CurlHttpClient::poll() {
    std::vector<std::unique_ptr<HttpEvent>> ready;
    // Swapped out first, because a listener may get another URL refused and so add to m_ready
    // during the loop; that event waits for the next poll().
    ready.swap(m_ready);
    for (auto& event : ready)
        deliver(std::move(event));

    int running = 0;
    curl_multi_perform(multiOf(m_multi), &running);
    // Collect first: listeners may start or cancel requests while the results go out.
    std::vector<std::pair<RequestId, int>> done;
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multiOf(m_multi), &left)) {
        if (message->msg != CURLMSG_DONE)
            continue;
        Request* request = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &request);
        // Ids are kept rather than pointers, since a listener may destroy a later Request before
        // its turn.
        if (request)
            done.emplace_back(request->id, message->data.result);
    }
    std::int64_t now = m_clock.nowMs();
    for (const auto& [id, request] : m_requests) {
        bool finished =
            std::any_of(done.begin(), done.end(), [&](const auto& d) { return d.first == id; });
        // With the default limit, a request started at 1000 ends at the first poll() where the
        // clock reads 61000 or more. One that libcurl has just finished keeps its own result.
        if (!finished && now - request->startedAt >= m_options.totalTimeoutMs)
            done.emplace_back(id, CURLE_OPERATION_TIMEDOUT);
    }
    for (const auto& [id, code] : done) {
        auto it = m_requests.find(id);
        // A listener called earlier in this loop may have cancelled it.
        if (it != m_requests.end())
            finish(*it->second, code);
    }
}

// Only waits, returning early on network activity; events still need a poll() afterwards.
void CurlHttpClient::waitForActivity(int maxMs) {
    curl_multi_poll(multiOf(m_multi), nullptr, 0, maxMs, nullptr);
}

} // namespace platform
