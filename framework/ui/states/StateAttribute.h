#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace Modules::States {

// A string usable as a template argument.
template <std::size_t N>
struct FixedString {
    constexpr FixedString(const char (&text)[N]) { std::copy_n(text, N, value); }
    constexpr std::string_view view() const { return {value, N - 1}; }
    char value[N]{};
};

// The key of a state class, readable from any object of that class.
class IStateKeyed {
public:
    virtual ~IStateKeyed() = default;
    virtual std::string_view StateKey() const = 0;
};

// Gives a state class its key: `class StoreStateController : public IStatable,
// public StateAttribute<"StoreStateController">`.
template <FixedString Key>
class StateAttribute : public IStateKeyed {
public:
    static constexpr std::string_view kKey = Key.view();
    std::string_view StateKey() const override { return kKey; }
};

}  // namespace Modules::States
