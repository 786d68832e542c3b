#pragma once

#include <concepts>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace Modules::Loop {

// Thrown when a switch is used after Dispose.
class DisposedSwitchError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// A switch over one flags value: each Set runs its action at once when the
// value's membership of a flag is as asked, so a flags argument can be acted on
// member by member in a fixed order:
//
//   HasFlag(type)
//       .Set(UpdateType::PerFrame, true, [&] { ... })
//       .Set(UpdateType::FixedStep, true, [&] { ... });
//
// The flag must be of the same enumeration as the value (checked at compile time).
template <class E>
requires std::is_enum_v<E>
class HasFlag {
public:
    explicit HasFlag(E source) : source_(source) {}

    // Runs `action` now exactly when (the value has every bit of `flag`) == `has`;
    // otherwise does nothing. A flag of 0 is present in every value. Returns the
    // switch for the next member. Throws DisposedSwitchError after Dispose.
    template <std::invocable Action>
    HasFlag& Set(E flag, bool has, Action&& action) {
        if (!source_) {
            throw DisposedSwitchError("a flags switch was used after it was disposed");
        }
        if (HasEveryBit(*source_, flag) == has) {
            std::forward<Action>(action)();
        }
        return *this;
    }

    // Drops the value; the switch is unusable afterwards. Calling it again is harmless.
    void Dispose() { source_.reset(); }
    bool IsDisposed() const { return !source_; }

private:
    static constexpr bool HasEveryBit(E source, E flag) {
        using Bits = std::make_unsigned_t<std::underlying_type_t<E>>;
        const auto bits = static_cast<Bits>(flag);
        return (static_cast<Bits>(source) & bits) == bits;
    }

    std::optional<E> source_;
};

}  // namespace Modules::Loop
