#include "LoopbackHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <csignal>
#include <stdexcept>

namespace testsupport {

namespace {

// Port 0 makes the system pick a free port, which getsockname() then reads back into port. The
// socket is bound but not yet listening, and the caller owns it.
int openLoopbackSocket(int& port) {
    int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        throw std::runtime_error("socket failed");
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        close(fd);
        throw std::runtime_error("bind to 127.0.0.1 failed");
    }
    socklen_t length = sizeof address;
    getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    port = ntohs(address.sin_port);
    return fd;
}

std::string lower(std::string text) {
    // tolower() is undefined for negative values, which a plain char may hold, hence the unsigned
    // parameter.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

const char* reason(int status) {
    switch (status) {
    case 200:
        return "OK";
    case 302:
        return "Found";
    case 400:
        return "Bad Request";
    case 404:
        return "Not Found";
    case 500:
        return "Internal Server Error";
    default:
        return "Status";
    }
}

} // namespace

/// One client's byte stream, plain or TLS.
class LoopbackHttpServer::Connection {
public:
    // Takes over ssl, which may be null for a plain connection, but not fd, which serve() closes.
    Connection(int fd, SSL* ssl) : m_fd(fd), m_ssl(ssl) {}
    ~Connection() {
        if (m_ssl) {
            SSL_shutdown(m_ssl);
            SSL_free(m_ssl);
        }
    }
    // Either way a positive result is a byte count, and zero or less means that no more data will
    // be read.
    long receive(char* buffer, std::size_t size) {
        if (m_ssl)
            return SSL_read(m_ssl, buffer, static_cast<int>(size));
        return recv(m_fd, buffer, size, 0);
    }
    // A single write may take only part of the data, so this repeats until all is gone.
    // MSG_NOSIGNAL turns a client's hang-up into an error result instead of SIGPIPE. A size of 0
    // succeeds without writing.
    bool sendAll(const char* data, std::size_t size) {
        std::size_t sent = 0;
        while (sent < size) {
            long n = m_ssl ? SSL_write(m_ssl, data + sent, static_cast<int>(size - sent))
                           : send(m_fd, data + sent, size - sent, MSG_NOSIGNAL);
            if (n <= 0)
                return false;
            sent += static_cast<std::size_t>(n);
        }
        return true;
    }

private:
    int m_fd;
    SSL* m_ssl;
};

LoopbackHttpServer::LoopbackHttpServer(std::optional<Tls> tls) {
    if (tls) {
        // A client that hangs up mid-answer must not end the test process: OpenSSL writes
        // with plain write().
        std::signal(SIGPIPE, SIG_IGN);
        SSL_CTX* context = SSL_CTX_new(TLS_server_method());
        auto load = [](const std::string& pemText, auto read) {
            // The BIO reads straight from pemText without copying it, so it must not outlive the
            // string; the parsed object stands on its own.
            std::unique_ptr<BIO, decltype(&BIO_free)> bio(
                BIO_new_mem_buf(pemText.data(), static_cast<int>(pemText.size())), &BIO_free);
            return read(bio.get());
        };
        X509* certificate = load(tls->certificatePem, [](BIO* b) {
            return PEM_read_bio_X509(b, nullptr, nullptr, nullptr);
        });
        EVP_PKEY* key = load(tls->keyPem, [](BIO* b) {
            return PEM_read_bio_PrivateKey(b, nullptr, nullptr, nullptr);
        });
        // On success the context holds its own references to the certificate and the key, so ours
        // are released below whatever the outcome. The free functions accept null.
        bool ok = context && certificate && key && SSL_CTX_use_certificate(context, certificate) &&
                  SSL_CTX_use_PrivateKey(context, key);
        X509_free(certificate);
        EVP_PKEY_free(key);
        if (!ok) {
            SSL_CTX_free(context);
            throw std::runtime_error("cannot set up the test server's TLS");
        }
        m_tls = context;
    }
    m_listenFd = openLoopbackSocket(m_port);
    if (listen(m_listenFd, 16) != 0) {
        close(m_listenFd);
        throw std::runtime_error("listen failed");
    }
    // Started last, because the new thread uses the listening socket and the TLS context at once.
    m_acceptor = std::thread([this] { acceptLoop(); });
}

// The acceptor is joined before the workers: once it has ended, m_workers can no longer grow and
// may be walked without the lock. The lock must be free during the joins, since workers take it to
// finish. The listening socket and the TLS context go last, when no thread uses them.
LoopbackHttpServer::~LoopbackHttpServer() {
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
        // Only shut down here, which wakes a worker blocked on the socket; the worker itself still
        // closes it.
        for (int fd : m_clients)
            shutdown(fd, SHUT_RDWR);
    }
    m_changed.notify_all();
    shutdown(m_listenFd, SHUT_RDWR);
    m_acceptor.join();
    for (auto& worker : m_workers)
        worker.join();
    close(m_listenFd);
    SSL_CTX_free(static_cast<SSL_CTX*>(m_tls));
}

std::string LoopbackHttpServer::url(const std::string& path) const {
    return (m_tls ? "https" : "http") + std::string("://127.0.0.1:") + std::to_string(m_port) +
           path;
}

// For a path that has both, the handler's response replaces the one set with route().
void LoopbackHttpServer::handle(const std::string& path, Handler handler) {
    std::lock_guard lock(m_mutex);
    m_handlers[path] = std::move(handler);
}

int LoopbackHttpServer::failedHandshakes() const {
    std::lock_guard lock(m_mutex);
    return m_failedHandshakes;
}

void LoopbackHttpServer::route(const std::string& path, Response response) {
    std::lock_guard lock(m_mutex);
    m_routes[path] = std::move(response);
}

// The release lasts: a held response requested after this call is not held again.
void LoopbackHttpServer::release(const std::string& path) {
    {
        std::lock_guard lock(m_mutex);
        m_released.insert(path);
    }
    m_changed.notify_all();
}

std::vector<LoopbackHttpServer::Request> LoopbackHttpServer::requests() const {
    std::lock_guard lock(m_mutex);
    return m_requests;
}

// Counts all requests since the server started, not new ones. A request is recorded before it is
// answered, so true does not mean that the client has its response. False means that maxMs ran out
// first.
bool LoopbackHttpServer::waitForRequests(std::size_t count, int maxMs) const {
    std::unique_lock lock(m_mutex);
    return m_changed.wait_for(lock, std::chrono::milliseconds(maxMs),
                              [&] { return m_requests.size() >= count; });
}

int LoopbackHttpServer::unusedPort() {
    int port = 0;
    int fd = openLoopbackSocket(port);
    // Bound but never listening: connections to it are refused, and the port stays ours.
    static std::vector<int> s_kept;
    s_kept.push_back(fd);
    return port;
}

void LoopbackHttpServer::acceptLoop() {
    for (;;) {
        int fd = accept4(m_listenFd, nullptr, nullptr, SOCK_CLOEXEC);
        std::lock_guard lock(m_mutex);
        // Checked under the lock, so a connection accepted during shutdown is either registered
        // before the destructor goes through m_clients or closed here.
        if (fd < 0 || m_stopping) {
            if (fd >= 0)
                close(fd);
            return;
        }
        m_clients.insert(fd);
        // The lock is still held, so the socket is registered before its worker can remove it.
        m_workers.emplace_back([this, fd] { serve(fd); });
    }
}

void LoopbackHttpServer::serve(int fd) {
    SSL* ssl = nullptr;
    if (m_tls) {
        ssl = SSL_new(static_cast<SSL_CTX*>(m_tls));
        SSL_set_fd(ssl, fd);
        // A failed handshake is only counted: no request is recorded and m_changed is not
        // notified, so waitForRequests() does not see it.
        if (SSL_accept(ssl) != 1) {
            ERR_clear_error();
            SSL_free(ssl);
            std::lock_guard lock(m_mutex);
            ++m_failedHandshakes;
            m_clients.erase(fd);
            close(fd);
            return;
        }
    }
    {
        // This block ends before the socket is closed because the destructor of connection still
        // sends the TLS closing message through it.
        Connection connection(fd, ssl);
        std::string data;
        char buffer[4096];
        std::size_t headerEnd;
        bool plainHttp = true;
        // A read may run past the blank line into the body; that part is picked up from data
        // further down.
        while ((headerEnd = data.find("\r\n\r\n")) == std::string::npos) {
            long got = connection.receive(buffer, sizeof buffer);
            if (got <= 0)
                break;
            data.append(buffer, static_cast<std::size_t>(got));
            // HTTP methods start with a capital letter, while a TLS greeting starts with a control
            // byte. A client speaking TLS to the plain port thus gets a 400 at once, instead of
            // both sides waiting for a blank line. Such a connection is not recorded as a request.
            if (!std::isupper(static_cast<unsigned char>(data[0]))) {
                plainHttp = false;
                break;
            }
        }
        Request request;
        Response response = Response::answer(404, "not found");
        // False when the client closed before its headers ended; it then gets no answer.
        bool complete = headerEnd != std::string::npos || !plainHttp;
        if (!plainHttp) {
            response = Response::answer(400, "bad request");
        } else if (complete) {
            std::string head = data.substr(0, headerEnd);
            std::size_t lineEnd = head.find("\r\n");
            std::string first = head.substr(0, lineEnd);
            // For "GET /a HTTP/1.1" the spaces are at 3 and 6, so the path is the 2 characters
            // from 4, "/a". A query string stays part of the path, so routes must include it.
            std::size_t space1 = first.find(' ');
            std::size_t space2 = first.find(' ', space1 + 1);
            request.method = first.substr(0, space1);
            request.path = first.substr(space1 + 1, space2 - space1 - 1);
            // With no header lines, at starts at the end and the loop is skipped.
            std::size_t at = lineEnd == std::string::npos ? head.size() : lineEnd + 2;
            while (at < head.size()) {
                std::size_t end = head.find("\r\n", at);
                if (end == std::string::npos)
                    end = head.size();
                std::string line = head.substr(at, end - at);
                std::size_t colon = line.find(':');
                if (colon != std::string::npos) {
                    std::size_t value = line.find_first_not_of(' ', colon + 1);
                    // Names are stored in lower case, so "Content-Length: 5" is found as
                    // "content-length" with the value "5". A repeated header keeps its last value.
                    request.headers[lower(line.substr(0, colon))] =
                        value == std::string::npos ? "" : line.substr(value);
                }
                at = end + 2;
            }
            std::size_t length = 0;
            if (auto it = request.headers.find("content-length"); it != request.headers.end())
                length = std::stoul(it->second);
            request.body = data.substr(headerEnd + 4);
            // If the client closes early, the request is recorded with the shorter body.
            while (request.body.size() < length) {
                long got = connection.receive(buffer, sizeof buffer);
                if (got <= 0)
                    break;
                request.body.append(buffer, static_cast<std::size_t>(got));
            }
            Handler handler;
            {
                // Response and handler are copied out under the lock, so the handler can run
                // without it and may itself call route() or requests(). Recording comes before the
                // waits, so a test can see a request whose answer is still held.
                std::lock_guard lock(m_mutex);
                m_requests.push_back(request);
                if (auto it = m_routes.find(request.path); it != m_routes.end())
                    response = it->second;
                if (auto it = m_handlers.find(request.path); it != m_handlers.end())
                    handler = it->second;
            }
            m_changed.notify_all();
            if (handler)
                response = handler(request);
            std::unique_lock lock(m_mutex);
            // The delay counts from here, after the handler, and the hold is checked once it is
            // over. With a delay of 200 ms, a path released after 50 ms is answered at 200 ms and
            // one released after 500 ms at 500 ms. Stopping the server ends both waits, and is all
            // that ends neverAnswer.
            auto deadline =
                std::chrono::steady_clock::now() + std::chrono::milliseconds(response.delayMs);
            m_changed.wait_until(lock, deadline, [&] { return m_stopping; });
            m_changed.wait(lock, [&] {
                return m_stopping || (!response.neverAnswer &&
                                      (!response.held || m_released.count(request.path)));
            });
            complete = !m_stopping;
        }
        // The lock was dropped with the block above, as it must be: answer() takes it again while
        // sending filler.
        if (complete)
            answer(connection, response);
    }
    // Removing and closing under one lock keeps the destructor from shutting down a descriptor
    // number that the system has already given to something else.
    std::lock_guard lock(m_mutex);
    m_clients.erase(fd);
    close(fd);
}

void LoopbackHttpServer::answer(Connection& connection, const Response& response) {
    std::size_t total = response.body.size() + response.fillerBytes;
    std::string head =
        "HTTP/1.1 " + std::to_string(response.status) + " " + reason(response.status) +
        "\r\nContent-Type: " + response.contentType +
        (response.announceLength ? "\r\nContent-Length: " + std::to_string(total) : std::string()) +
        (response.location.empty() ? "" : "\r\nLocation: " + response.location) +
        "\r\nConnection: close\r\n\r\n";
    if (!connection.sendAll(head.data(), head.size()))
        return;
    // The cut shortens what is sent, not the announced length. With a 10-byte body, 100000 filler
    // bytes and a cut at 70000, the header says 100010, and the body is followed by filler pieces
    // of 65536 and 4454 bytes before the connection closes.
    std::size_t limit = std::min(total, response.closeAfterBytes.value_or(total));
    std::size_t bodyPart = std::min(limit, response.body.size());
    if (!connection.sendAll(response.body.data(), bodyPart))
        return;
    const std::string filler(64 * 1024, ' ');
    for (std::size_t sent = bodyPart; sent < limit;) {
        std::size_t n = std::min(filler.size(), limit - sent);
        if (!connection.sendAll(filler.data(), n))
            return;
        sent += n;
        // Looking at the flag after each piece lets the destructor join this worker without
        // waiting for a large answer to finish.
        std::lock_guard lock(m_mutex);
        if (m_stopping)
            return;
    }
}

} // namespace testsupport
