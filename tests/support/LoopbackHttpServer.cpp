#include "LoopbackHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <stdexcept>

namespace testsupport {

namespace {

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

LoopbackHttpServer::LoopbackHttpServer() {
    m_listenFd = openLoopbackSocket(m_port);
    if (listen(m_listenFd, 16) != 0) {
        close(m_listenFd);
        throw std::runtime_error("listen failed");
    }
    m_acceptor = std::thread([this] { acceptLoop(); });
}

LoopbackHttpServer::~LoopbackHttpServer() {
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
        for (int fd : m_clients)
            shutdown(fd, SHUT_RDWR);
    }
    m_changed.notify_all();
    shutdown(m_listenFd, SHUT_RDWR);
    m_acceptor.join();
    for (auto& worker : m_workers)
        worker.join();
    close(m_listenFd);
}

std::string LoopbackHttpServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(m_port) + path;
}

void LoopbackHttpServer::route(const std::string& path, Response response) {
    std::lock_guard lock(m_mutex);
    m_routes[path] = std::move(response);
}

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
        if (fd < 0 || m_stopping) {
            if (fd >= 0)
                close(fd);
            return;
        }
        m_clients.insert(fd);
        m_workers.emplace_back([this, fd] { serve(fd); });
    }
}

void LoopbackHttpServer::serve(int fd) {
    std::string data;
    char buffer[4096];
    std::size_t headerEnd;
    bool plainHttp = true;
    while ((headerEnd = data.find("\r\n\r\n")) == std::string::npos) {
        ssize_t got = recv(fd, buffer, sizeof buffer, 0);
        if (got <= 0)
            break;
        data.append(buffer, static_cast<std::size_t>(got));
        if (!std::isupper(static_cast<unsigned char>(data[0]))) {
            plainHttp = false;
            break;
        }
    }
    Request request;
    Response response = Response::answer(404, "not found");
    bool complete = headerEnd != std::string::npos || !plainHttp;
    if (!plainHttp) {
        response = Response::answer(400, "bad request");
    } else if (complete) {
        std::string head = data.substr(0, headerEnd);
        std::size_t lineEnd = head.find("\r\n");
        std::string first = head.substr(0, lineEnd);
        std::size_t space1 = first.find(' ');
        std::size_t space2 = first.find(' ', space1 + 1);
        request.method = first.substr(0, space1);
        request.path = first.substr(space1 + 1, space2 - space1 - 1);
        std::size_t at = lineEnd == std::string::npos ? head.size() : lineEnd + 2;
        while (at < head.size()) {
            std::size_t end = head.find("\r\n", at);
            if (end == std::string::npos)
                end = head.size();
            std::string line = head.substr(at, end - at);
            std::size_t colon = line.find(':');
            if (colon != std::string::npos) {
                std::size_t value = line.find_first_not_of(' ', colon + 1);
                request.headers[lower(line.substr(0, colon))] =
                    value == std::string::npos ? "" : line.substr(value);
            }
            at = end + 2;
        }
        std::size_t length = 0;
        if (auto it = request.headers.find("content-length"); it != request.headers.end())
            length = std::stoul(it->second);
        request.body = data.substr(headerEnd + 4);
        while (request.body.size() < length) {
            ssize_t got = recv(fd, buffer, sizeof buffer, 0);
            if (got <= 0)
                break;
            request.body.append(buffer, static_cast<std::size_t>(got));
        }
        std::unique_lock lock(m_mutex);
        m_requests.push_back(request);
        if (auto it = m_routes.find(request.path); it != m_routes.end())
            response = it->second;
        m_changed.notify_all();
        auto deadline =
            std::chrono::steady_clock::now() + std::chrono::milliseconds(response.delayMs);
        m_changed.wait_until(lock, deadline, [&] { return m_stopping; });
        m_changed.wait(lock, [&] {
            return m_stopping ||
                   (!response.neverAnswer && (!response.held || m_released.count(request.path)));
        });
        complete = !m_stopping;
    }
    if (complete) {
        std::string reply =
            "HTTP/1.1 " + std::to_string(response.status) + " " + reason(response.status) +
            "\r\nContent-Type: " + response.contentType +
            "\r\nContent-Length: " + std::to_string(response.body.size()) +
            (response.location.empty() ? "" : "\r\nLocation: " + response.location) +
            "\r\nConnection: close\r\n\r\n" + response.body;
        std::size_t sent = 0;
        while (sent < reply.size()) {
            ssize_t n = send(fd, reply.data() + sent, reply.size() - sent, MSG_NOSIGNAL);
            if (n <= 0)
                break;
            sent += static_cast<std::size_t>(n);
        }
    }
    std::lock_guard lock(m_mutex);
    m_clients.erase(fd);
    close(fd);
}

} // namespace testsupport
