#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/MainThreadQueue.h"

namespace Platform {

enum class HttpMethod { Get, Put };

struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    // An absolute http(s) address.
    std::string url;
    // Sent with a PUT, with `contentType`.
    std::string body;
    std::string contentType = "text/plain; charset=utf-8";
};

struct HttpResponse {
    // True when a response arrived (whatever its status); false with `error`
    // when the request failed (refused address, connection, TLS, time-out,
    // oversized body).
    bool received = false;
    long status = 0;
    std::string body;
    std::string error;
};

struct HttpOptions {
    // The whole request, connecting included.
    std::chrono::milliseconds timeout{10000};
    std::chrono::milliseconds connectTimeout{5000};
    // A response body beyond this many bytes fails the request.
    std::size_t maxResponseBytes = 4 * 1024 * 1024;
};

// Sends HTTP requests, each on a worker thread of its own, and hands every
// response to its completion on the main thread through the queue. TLS peer
// and host verification are always on; plain http is accepted only for a
// loopback host ("localhost", a name ending in ".localhost", 127.0.0.1);
// redirects are not followed. Error texts never hold the request's address.
class HttpClient {
public:
    using Completion = std::function<void(HttpResponse response)>;

    // The queue must outlive the client.
    explicit HttpClient(MainThreadQueue& queue, HttpOptions options = {});
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;
    // Stops the requests in flight and waits for their workers; the
    // completions of requests not yet handed over never run.
    ~HttpClient();

    // Starts `request` and returns at once; `completion` runs on the main
    // thread, exactly once, unless the client goes first.
    void Send(HttpRequest request, Completion completion);

    // Whether `host` is a loopback name that plain http may reach.
    static bool IsLoopbackHost(const std::string& host);

private:
    struct Worker;

    MainThreadQueue& queue_;
    HttpOptions options_;
    // Cleared by the destructor: completions posted earlier find it and drop out.
    std::shared_ptr<bool> alive_;
    std::vector<std::unique_ptr<Worker>> workers_;
};

}  // namespace Platform
