#pragma once

#include <memory>
#include <stdexcept>
#include <string>

namespace Platform {

// Thrown when a handle is followed after its object was destroyed.
class DestroyedObjectError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// A non-owning reference to a scene object or component. The scene owns the
// object; once it has been destroyed (at the end of the frame in which Destroy
// was called) the handle reads as gone instead of dangling. Like the scene, a
// handle is used on the main thread: following it checks that the object is still
// owned and then uses the pointer kept, with no reference-count traffic.
template <class T>
class Handle {
public:
    Handle() = default;
    explicit Handle(std::weak_ptr<T> target) : target_(std::move(target)), pointer_(target_.lock().get()) {}

    // Any handle converts to a handle of a base class.
    template <class U>
    requires std::is_convertible_v<U*, T*> Handle(const Handle<U>& other)
        : target_(other.Weak()), pointer_(other.Get()) {}

    // True while the object exists.
    bool IsAlive() const { return !target_.expired(); }
    explicit operator bool() const { return IsAlive(); }

    // The object, or null once it is gone.
    T* Get() const { return target_.expired() ? nullptr : pointer_; }

    // The object; throws DestroyedObjectError once it is gone.
    T& operator*() const { return Checked(); }
    T* operator->() const { return &Checked(); }

    const std::weak_ptr<T>& Weak() const { return target_; }

    friend bool operator==(const Handle& a, const Handle& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Handle& a, const T* b) { return a.Get() == b; }

private:
    T& Checked() const {
        T* target = Get();
        if (target == nullptr) {
            throw DestroyedObjectError("the referenced scene object has been destroyed");
        }
        return *target;
    }

    std::weak_ptr<T> target_;
    T* pointer_ = nullptr;  // the object while `target_` has not expired
};

}  // namespace Platform
