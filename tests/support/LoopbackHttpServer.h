#pragma once

#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace testsupport {

/// A small HTTP/1.1 server for tests, on 127.0.0.1 only, at a port the system picks. Each path
/// answers a canned response or one a handler of the test makes from the request; it can wait a
/// while, wait until the test releases it, never answer at all, stream filler of any size, or
/// drop the connection mid-answer. Every request it receives is recorded. Plain, it answers a
/// TLS handshake with "400 Bad Request"; given a certificate and key, it speaks only HTTPS.
/// One thread per connection, so slow answers never hold up the others.
class LoopbackHttpServer {
public:
    struct Response {
        int status = 200;
        std::string body;
        std::string contentType = "text/plain";
        /// Sent as a Location header when not empty (for redirects).
        std::string location;
        /// Real milliseconds to wait before answering.
        int delayMs = 0;
        /// Keep the connection open and silent until the server stops.
        bool neverAnswer = false;
        /// Answer only after release() of this path.
        bool held = false;
        /// This many bytes of filler follow the body, made while they are sent (never held).
        std::size_t fillerBytes = 0;
        /// Without a Content-Length the answer ends when the connection closes.
        bool announceLength = true;
        /// Closes the connection after this many bytes of body and filler.
        std::optional<std::size_t> closeAfterBytes;

        static Response answer(int status, std::string body,
                               std::string contentType = "text/plain") {
            Response r;
            r.status = status;
            r.body = std::move(body);
            r.contentType = std::move(contentType);
            return r;
        }
        static Response heldAnswer(std::string body) {
            Response r = answer(200, std::move(body));
            r.held = true;
            return r;
        }
        static Response never() {
            Response r;
            r.neverAnswer = true;
            return r;
        }
        static Response redirect(std::string location) {
            Response r = answer(302, {});
            r.location = std::move(location);
            return r;
        }
    };
    struct Request {
        std::string method;
        std::string path;
        std::map<std::string, std::string> headers; // names in lower case
        std::string body;
    };

    /// A server certificate and its key, in PEM text.
    struct Tls {
        std::string certificatePem;
        std::string keyPem;
    };
    using Handler = std::function<Response(const Request&)>;

    explicit LoopbackHttpServer(std::optional<Tls> tls = std::nullopt);
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    int port() const { return m_port; }
    /// "http://127.0.0.1:<port>" + path ("https://" when serving TLS).
    std::string url(const std::string& path) const;
    /// Unknown paths answer 404.
    void route(const std::string& path, Response response);
    /// Answers this path with what the handler makes; it runs on the connection's thread.
    void handle(const std::string& path, Handler handler);
    /// TLS handshakes that failed (a client that did not trust the certificate).
    int failedHandshakes() const;
    /// Lets the held answers of this path (waiting now or later) go out.
    void release(const std::string& path);

    std::vector<Request> requests() const;
    /// Waits (in real time, up to maxMs) until this many requests have arrived.
    bool waitForRequests(std::size_t count, int maxMs) const;

    /// A loopback port with nothing listening on it, for refused connections.
    static int unusedPort();

private:
    class Connection;
    void acceptLoop();
    void serve(int fd);
    void answer(Connection& connection, const Response& response);

    /// The server's TLS context (an SSL_CTX), or null for plain HTTP.
    void* m_tls = nullptr;
    int m_failedHandshakes = 0;
    int m_listenFd = -1;
    int m_port = 0;
    bool m_stopping = false;
    mutable std::mutex m_mutex;
    mutable std::condition_variable m_changed;
    std::map<std::string, Response> m_routes;
    std::map<std::string, Handler> m_handlers;
    std::set<std::string> m_released;
    std::vector<Request> m_requests;
    std::set<int> m_clients;
    std::vector<std::thread> m_workers;
    std::thread m_acceptor;
};

} // namespace testsupport
