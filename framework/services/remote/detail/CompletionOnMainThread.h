#pragma once

#include <atomic>
#include <coroutine>
#include <functional>
#include <memory>
#include <optional>
#include <tuple>
#include <utility>

#include "platform/engine/MainThreadQueue.h"

namespace Modules::Remote::detail {

// Awaits an operation that reports through a completion callback, which may
// run on any thread, and resumes the awaiting coroutine on the main thread,
// through the queue, with the callback's arguments as a tuple.
//
// The callback counts once; later calls are ignored. Until it runs, the
// callback owns the suspended coroutine: a callback dropped uncalled, or a
// resumption dropped from the queue unrun, destroys the coroutine, so a lost
// answer leaks nothing.
template <class... Results>
class CompletionOnMainThread {
public:
    using Callback = std::function<void(Results...)>;
    // Starts the operation, handing it the callback.
    using Start = std::function<void(Callback)>;

    CompletionOnMainThread(Platform::MainThreadQueue& queue, Start start)
        : queue_(queue), start_(std::move(start)) {}

    bool await_ready() const noexcept { return false; }

    void await_suspend(std::coroutine_handle<> handle) {
        // Locals only from here: the coroutine, and this awaiter with it, may
        // be gone by the time the operation's start returns.
        auto frame = std::make_shared<SuspendedFrame>(handle);
        Start start = std::move(start_);
        Callback callback = [frame, queue = &queue_, slot = &results_](Results... results) {
            if (!frame->TryComplete()) {
                return;
            }
            queue->Post([frame, slot, values = std::tuple<Results...>(std::move(results)...)]() mutable {
                if (const std::coroutine_handle<> resumed = frame->Release()) {
                    slot->emplace(std::move(values));
                    resumed.resume();
                }
            });
        };
        try {
            start(std::move(callback));
        } catch (...) {
            // The language resumes the coroutine with the exception: it is no
            // longer the callback's to destroy.
            frame->Abandon();
            throw;
        }
    }

    std::tuple<Results...> await_resume() { return std::move(*results_); }

private:
    class SuspendedFrame {
    public:
        explicit SuspendedFrame(std::coroutine_handle<> handle) : handle_(handle) {}
        ~SuspendedFrame() {
            if (handle_) {
                handle_.destroy();
            }
        }
        SuspendedFrame(const SuspendedFrame&) = delete;
        SuspendedFrame& operator=(const SuspendedFrame&) = delete;

        // True for the first completion only.
        bool TryComplete() { return !completed_.exchange(true); }
        // Hands the coroutine over for resuming; null once handed over.
        std::coroutine_handle<> Release() { return std::exchange(handle_, nullptr); }
        void Abandon() {
            completed_ = true;
            handle_ = nullptr;
        }

    private:
        std::coroutine_handle<> handle_;
        std::atomic<bool> completed_{false};
    };

    Platform::MainThreadQueue& queue_;
    Start start_;
    std::optional<std::tuple<Results...>> results_;
};

}  // namespace Modules::Remote::detail
