#pragma once

#include <concepts>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>

#include "platform/engine/Component.h"

namespace Platform {

// A fire-and-forget coroutine that runs on the main thread: it starts at once,
// runs until its first wait, and is resumed by the engine at the start of a
// later frame. An exception escaping it is raised from the engine's Step, at
// the end of the frame. A member coroutine of a component belongs to it: once
// the component is destroyed (or marked for destruction), its pending wait is
// dropped instead of resumed and the coroutine ends there.
//
//   Platform::Task StartUp() {
//       co_await Platform::NextFrame();
//       ...
//   }
class Task {
public:
    struct promise_type {
        promise_type() = default;
        // Made from the coroutine's arguments: a member coroutine of a component
        // (or one whose first argument is a component) belongs to that component.
        // (Some compilers deduce First as a reference type here, hence the remove_cvref.)
        template <class First, class... Args>
        explicit promise_type(First& first, Args&...) {
            if constexpr (std::derived_from<std::remove_cvref_t<First>, Component>) {
                owner = first.weak_from_this();
                owned = true;
            }
        }

        Task get_return_object() noexcept { return {}; }
        std::suspend_never initial_suspend() noexcept { return {}; }
        std::suspend_never final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept;

        std::weak_ptr<Component> owner;
        bool owned = false;
    };
};

// Resumes the coroutine in the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> handle) const;
    void await_suspend(std::coroutine_handle<Task::promise_type> handle) const;
    void await_resume() const noexcept {}
};

// Resumes the coroutine at the first frame start at which `condition` holds
// (tested first at the next frame; immediately true skips the wait).
struct WaitUntil {
    std::function<bool()> condition;

    bool await_ready() const { return condition(); }
    void await_suspend(std::coroutine_handle<> handle) const;
    void await_suspend(std::coroutine_handle<Task::promise_type> handle) const;
    void await_resume() const noexcept {}
};

}  // namespace Platform
