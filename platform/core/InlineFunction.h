#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>

namespace Platform {

template <class Signature>
class InlineFunction;

// A move-only callable holder that keeps small callables in place: a lambda of up to
// four pointers (an object, a member function pointer and a little more), a function
// pointer or a whole std::function lives inside the object, so that calling it reads
// no heap memory. Larger callables, and ones whose move may throw, go to the heap.
//
// It is empty when default-made, made from nullptr, or made from an empty
// std::function or a null function pointer; calling an empty one throws
// std::bad_function_call.
template <class R, class... Args>
class InlineFunction<R(Args...)> {
public:
    // The room for a callable kept in place.
    static constexpr std::size_t kInlineSize = 4 * sizeof(void*);

    InlineFunction() noexcept = default;
    InlineFunction(std::nullptr_t) noexcept {}  // NOLINT(google-explicit-constructor)

    template <class F>
    requires(!std::is_same_v<std::remove_cvref_t<F>, InlineFunction> &&
             std::is_invocable_r_v<R, std::decay_t<F>&, Args...>)
        InlineFunction(F&& callable) {  // NOLINT(google-explicit-constructor): any callable converts, as to
                                        // std::function
        using Callable = std::decay_t<F>;
        if (IsNull(callable)) {
            return;
        }
        if constexpr (FitsInPlace<Callable>()) {
            ::new (static_cast<void*>(storage_)) Callable(std::forward<F>(callable));
            invoke_ = &InvokeInPlace<Callable>;
            manage_ = &ManageInPlace<Callable>;
        } else {
            ::new (static_cast<void*>(storage_)) Callable*(new Callable(std::forward<F>(callable)));
            invoke_ = &InvokeOnHeap<Callable>;
            manage_ = &ManageOnHeap<Callable>;
        }
    }

    InlineFunction(InlineFunction&& other) noexcept { TakeFrom(other); }
    InlineFunction& operator=(InlineFunction&& other) noexcept {
        if (this != &other) {
            Reset();
            TakeFrom(other);
        }
        return *this;
    }
    InlineFunction(const InlineFunction&) = delete;
    InlineFunction& operator=(const InlineFunction&) = delete;
    ~InlineFunction() { Reset(); }

    explicit operator bool() const noexcept { return manage_ != nullptr; }

    R operator()(Args... args) const {
        // The call reads only the object itself: its invoker, then the callable in place.
        return invoke_(storage_, std::forward<Args>(args)...);
    }

private:
    using Invoke = R (*)(void* storage, Args&&... args);
    enum class Operation { Relocate, Destroy };
    // Relocate move-constructs the callable of `from` into `to` and destroys the one in
    // `from`; Destroy destroys the callable in `from`.
    using Manage = void (*)(Operation operation, void* from, void* to) noexcept;

    template <class Callable>
    static constexpr bool FitsInPlace() {
        return sizeof(Callable) <= kInlineSize && alignof(Callable) <= alignof(std::max_align_t) &&
               std::is_nothrow_move_constructible_v<Callable>;
    }

    template <class T>
    struct IsStdFunction : std::false_type {};
    template <class Signature>
    struct IsStdFunction<std::function<Signature>> : std::true_type {};

    // Function pointers, member pointers and std::functions may be empty; those stay empty.
    template <class Callable>
    static bool IsNull(const Callable& callable) noexcept {
        if constexpr (std::is_pointer_v<Callable> || std::is_member_pointer_v<Callable> ||
                      IsStdFunction<Callable>::value) {
            return callable == nullptr;
        } else {
            return false;
        }
    }

    template <class Callable>
    static R InvokeInPlace(void* storage, Args&&... args) {
        return std::invoke(*std::launder(static_cast<Callable*>(storage)), std::forward<Args>(args)...);
    }
    template <class Callable>
    static void ManageInPlace(Operation operation, void* from, void* to) noexcept {
        Callable* source = std::launder(static_cast<Callable*>(from));
        if (operation == Operation::Relocate) {
            ::new (to) Callable(std::move(*source));
        }
        source->~Callable();
    }

    template <class Callable>
    static R InvokeOnHeap(void* storage, Args&&... args) {
        return std::invoke(**std::launder(static_cast<Callable**>(storage)), std::forward<Args>(args)...);
    }
    template <class Callable>
    static void ManageOnHeap(Operation operation, void* from, void* to) noexcept {
        Callable* callable = *std::launder(static_cast<Callable**>(from));
        if (operation == Operation::Relocate) {
            ::new (to) Callable*(callable);
        } else {
            delete callable;
        }
    }

    [[noreturn]] static R InvokeEmpty(void*, Args&&...) { throw std::bad_function_call(); }

    void TakeFrom(InlineFunction& other) noexcept {
        if (other.manage_ != nullptr) {
            other.manage_(Operation::Relocate, other.storage_, storage_);
            invoke_ = std::exchange(other.invoke_, &InvokeEmpty);
            manage_ = std::exchange(other.manage_, nullptr);
        }
    }

    void Reset() noexcept {
        if (const Manage manage = std::exchange(manage_, nullptr)) {
            invoke_ = &InvokeEmpty;
            manage(Operation::Destroy, storage_, nullptr);
        }
    }

    // Calling is const, as with std::function; the callable itself may keep state.
    alignas(std::max_align_t) mutable unsigned char storage_[kInlineSize];
    Invoke invoke_ = &InvokeEmpty;
    Manage manage_ = nullptr;  // null while empty
};

}  // namespace Platform
