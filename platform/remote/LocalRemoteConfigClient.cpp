/*
 * Values move through maps guarded by one mutex: a fetch copies the published values to the
 * fetched set, an activation copies that to the active set, and lookups fall back to the defaults.
 * Each operation picks its queue first, changes state under the lock, and posts its completion
 * after releasing it.
 */
#include "platform/remote/LocalRemoteConfigClient.h"

#include <utility>

#include "platform/engine/Engine.h"

namespace Platform {

void LocalRemoteConfigClient::SetDefaults(Values defaults, Completion completion) {
    MainThreadQueue& queue = Queue();
    {
        std::lock_guard lock(mutex_);
        defaults_ = std::move(defaults);
    }
    Complete(queue, [completion = std::move(completion)] { completion(RemoteConfigStatus::Success()); });
}

void LocalRemoteConfigClient::Fetch(std::chrono::milliseconds cacheExpiry, Completion completion) {
    MainThreadQueue& queue = Queue();
    RemoteConfigStatus status;
    {
        std::lock_guard lock(mutex_);
        const Clock::time_point now = Clock::now();
        // A set failure is tested before the cache, so even a fetch the cache could have answered
        // fails; the fetched values and lastFetch_ stay as they were.
        if (fetchFailure_) {
            status = RemoteConfigStatus::Failure(*fetchFailure_);
        } else if (!lastFetch_ || now - *lastFetch_ >= cacheExpiry) {
            // With an expiry of 1000 ms, a call 999 ms after the last copy skips this and still
            // succeeds; at 1000 ms it copies again.
            fetched_ = serverValues_;
            lastFetch_ = now;
            // Set even when the copied values equal the active ones, so the next Activate reports
            // true.
            fetchedSinceActivation_ = true;
        }
    }
    Complete(queue, [completion = std::move(completion), status = std::move(status)] { completion(status); });
}

void LocalRemoteConfigClient::Activate(ActivateCompletion completion) {
    MainThreadQueue& queue = Queue();
    bool activated = false;
    {
        std::lock_guard lock(mutex_);
        if (fetchedSinceActivation_) {
            active_ = fetched_;
            fetchedSinceActivation_ = false;
            activated = true;
        }
    }
    Complete(queue, [completion = std::move(completion), activated] {
        completion(RemoteConfigStatus::Success(), activated);
    });
}

void LocalRemoteConfigClient::PublishServerValues(Values values) {
    std::lock_guard lock(mutex_);
    serverValues_ = std::move(values);
}

void LocalRemoteConfigClient::SetFetchFailure(std::optional<std::string> reason) {
    std::lock_guard lock(mutex_);
    fetchFailure_ = std::move(reason);
}

std::optional<std::string> LocalRemoteConfigClient::Value(std::string_view key) const {
    std::lock_guard lock(mutex_);
    // Activation replaces the whole active map, so a key absent from the latest activated values
    // gets its default back.
    for (const Values* values : {&active_, &defaults_}) {
        if (const auto found = values->find(std::string(key)); found != values->end()) {
            return found->second;
        }
    }
    return std::nullopt;
}

MainThreadQueue& LocalRemoteConfigClient::Queue() const {
    return queue_ != nullptr ? *queue_ : Engine::Current().queue();
}

void LocalRemoteConfigClient::Complete(MainThreadQueue& queue, std::function<void()> completion) {
    queue.Post(std::move(completion));
}

}  // namespace Platform
