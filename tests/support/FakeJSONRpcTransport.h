/*
 * Stands in for the network under a JSON-RPC client: transport() hands out hooks that queue every
 * request and every deferred function, and the test later replies through a stored Post or drains
 * the queue with runDeferred().
 */
#pragma once

#include "mobile/QVAppNetwork/IJSONRpcProxy.h"

#include <nlohmann/json.hpp>

#include <deque>
#include <string>
#include <vector>

// Records each POST of the JSON-RPC client; the test answers them later, never inside call().
struct FakeJSONRpcTransport {
    struct Post {
        std::string url, contentType, body;
        mobile::JSONRpcTransport::Callbacks callbacks;
        nlohmann::json request() const { return nlohmann::json::parse(body); }
        std::string method() const { return request()["method"]; }
        nlohmann::json params() const { return request()["params"][0]; }
        std::string id() const { return request()["id"]; }
        void reply(const nlohmann::json& result) const {
            callbacks.complete(
                nlohmann::json{{"jsonrpc", "2.0"}, {"id", id()}, {"result", result}}.dump());
        }
    };
    std::vector<Post> posts;
    std::deque<std::function<void()>> deferred;

    // The hooks capture this, so the fake must stay where it is and outlive any use of the
    // returned transport.
    mobile::JSONRpcTransport transport() {
        mobile::JSONRpcTransport t;
        t.post = [this](const std::string& url, const std::string& type, const std::string& body,
                        mobile::JSONRpcTransport::Callbacks cb) {
            posts.push_back({url, type, body, std::move(cb)});
        };
        t.defer = [this](std::function<void()> fn) { deferred.push_back(std::move(fn)); };
        return t;
    }
    // A function deferred while this drains runs in the same pass; each is popped before its call,
    // so pushes from inside are harmless.
    void runDeferred() {
        while (!deferred.empty()) {
            auto fn = std::move(deferred.front());
            deferred.pop_front();
            fn();
        }
    }
    // Needs at least one post.
    const Post& last() const { return posts.back(); }
};
