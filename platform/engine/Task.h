#pragma once

#include <coroutine>
#include <exception>
#include <functional>

namespace Platform {

// A fire-and-forget coroutine that runs on the main thread: it starts at once,
// runs until its first wait, and is resumed by the engine at the start of a
// later frame. An exception escaping it is raised from the engine's Step.
//
//   Platform::Task StartUp() {
//       co_await Platform::NextFrame();
//       ...
//   }
class Task {
public:
    struct promise_type {
        Task get_return_object() noexcept { return {}; }
        std::suspend_never initial_suspend() noexcept { return {}; }
        std::suspend_never final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept;
    };
};

// Resumes the coroutine in the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> handle) const;
    void await_resume() const noexcept {}
};

// Resumes the coroutine at the first frame start at which `condition` holds
// (tested first at the next frame; immediately true skips the wait).
struct WaitUntil {
    std::function<bool()> condition;

    bool await_ready() const { return condition(); }
    void await_suspend(std::coroutine_handle<> handle) const;
    void await_resume() const noexcept {}
};

}  // namespace Platform
