#pragma once

#include <chrono>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/MainThreadQueue.h"
#include "platform/remote/RemoteConfigClient.h"

namespace Platform {

// A remote-config client that talks to no network: the values "on the service"
// are those given to PublishServerValues, and a fetch takes them from there.
// Every operation completes from the main-thread queue, never inside the call,
// as a real client's answer arrives later. Safe from any thread.
class LocalRemoteConfigClient final : public RemoteConfigClient {
public:
    // Completes on the queue of the engine that is current at each call (which
    // must exist then).
    LocalRemoteConfigClient() = default;
    // Completes on `queue`, which must outlive every pending completion.
    explicit LocalRemoteConfigClient(MainThreadQueue& queue) : queue_(&queue) {}

    void SetDefaults(Values defaults, Completion completion) override;
    // Fails with the reason given to SetFetchFailure while one is set.
    void Fetch(std::chrono::milliseconds cacheExpiry, Completion completion) override;
    // Activates what the last fetch brought; `activated` is false when there was
    // nothing new since the last activation.
    void Activate(ActivateCompletion completion) override;

    // The values that the next fetch not served from the cache brings.
    void PublishServerValues(Values values);
    // Makes every later fetch fail with `reason` (the service cannot be
    // reached); nullopt lets fetches succeed again.
    void SetFetchFailure(std::optional<std::string> reason);

    // The value in force for `key`: the activated one, else the default, else
    // nothing.
    std::optional<std::string> Value(std::string_view key) const;

private:
    using Clock = std::chrono::steady_clock;

    // The queue completions go to; throws when it is the current engine's and
    // no engine exists, before the operation changes anything.
    MainThreadQueue& Queue() const;
    static void Complete(MainThreadQueue& queue, std::function<void()> completion);

    MainThreadQueue* queue_ = nullptr;  // null: the current engine's

    mutable std::mutex mutex_;
    Values defaults_;
    Values serverValues_;
    Values fetched_;
    Values active_;
    std::optional<Clock::time_point> lastFetch_;
    bool fetchedSinceActivation_ = false;
    std::optional<std::string> fetchFailure_;
};

}  // namespace Platform
