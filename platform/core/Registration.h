#pragma once

#include <functional>
#include <utility>

namespace Platform {

// Ownership of one entry in a list that someone else keeps (an overlay on the
// screen, a back action on offer). The entry is removed when the registration
// is reset or destroyed; once the list itself is gone, that does nothing.
// Move-only: exactly one owner removes the entry.
class Registration {
public:
    Registration() = default;
    explicit Registration(std::function<void()> remove) : remove_(std::move(remove)) {}
    Registration(Registration&& other) noexcept : remove_(std::exchange(other.remove_, {})) {}
    Registration& operator=(Registration&& other) noexcept {
        if (this != &other) {
            Reset();
            remove_ = std::exchange(other.remove_, {});
        }
        return *this;
    }
    Registration(const Registration&) = delete;
    Registration& operator=(const Registration&) = delete;
    ~Registration() { Reset(); }

    // Removes the entry now; later calls do nothing.
    void Reset() {
        if (auto remove = std::exchange(remove_, {})) {
            remove();
        }
    }

    // True until Reset (or a move away).
    bool IsActive() const { return static_cast<bool>(remove_); }

private:
    std::function<void()> remove_;
};

}  // namespace Platform
