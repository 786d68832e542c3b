#pragma once

#include <httplib.h>

#include <chrono>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>

#include "platform/engine/MainThreadQueue.h"

namespace Testing {

// An HTTP (or, with a certificate and key, HTTPS) server on 127.0.0.1 at a
// port the system picks, listening from construction to destruction.
class LocalServer {
public:
    LocalServer() : server_(std::make_unique<httplib::Server>()) {}
    LocalServer(const std::string& certificate, const std::string& key)
        : server_(std::make_unique<httplib::SSLServer>(certificate.c_str(), key.c_str())) {}
    ~LocalServer() { Stop(); }
    LocalServer(const LocalServer&) = delete;
    LocalServer& operator=(const LocalServer&) = delete;

    httplib::Server& Routes() { return *server_; }

    // Binds and starts listening; call after the routes are set.
    void Start() {
        port_ = server_->bind_to_any_port("127.0.0.1");
        if (port_ <= 0) {
            throw std::runtime_error("the test server could not bind a loopback port");
        }
        thread_ = std::thread([this] { server_->listen_after_bind(); });
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!server_->is_running() && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    void Stop() {
        if (thread_.joinable()) {
            server_->stop();
            thread_.join();
        }
    }

    int Port() const { return port_; }

private:
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = 0;
};

// Drains `queue` until `done` holds or ten seconds pass; false on the time-out.
inline bool DrainUntil(Platform::MainThreadQueue& queue, const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        queue.Drain();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

}  // namespace Testing
