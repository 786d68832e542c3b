#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace Platform {

// Work handed to the main thread from anywhere (SDK callbacks, network replies,
// other threads). Post is thread-safe; the engine drains the queue once per
// frame. Work posted while draining runs in the next frame.
class MainThreadQueue {
public:
    void Post(std::function<void()> work);

    // Runs everything posted before this call, in posting order. Returns how many ran.
    std::size_t Drain();

    std::size_t pendingCount() const;

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> pending_;
};

}  // namespace Platform
