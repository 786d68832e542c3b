#pragma once

#include "platform/core/EnumInfo.h"

#include <array>
#include <cstdint>

namespace Modules::CommonModule::Extensions {

// The units of a time span, as flags: which units a text shows, which may show zero,
// which are totals of the whole span.
enum class TimeConvert : std::int32_t {
    All = -1,
    None = 0,
    Milliseconds = 1,
    Seconds = 2,
    Minutes = 4,
    Hours = 8,
    Days = 16,
};

constexpr TimeConvert operator|(TimeConvert left, TimeConvert right) {
    return static_cast<TimeConvert>(static_cast<std::int32_t>(left) | static_cast<std::int32_t>(right));
}

constexpr TimeConvert operator&(TimeConvert left, TimeConvert right) {
    return static_cast<TimeConvert>(static_cast<std::int32_t>(left) & static_cast<std::int32_t>(right));
}

// True when every bit of `flag` is set in `flags`.
constexpr bool HasUnit(TimeConvert flags, TimeConvert flag) {
    return (flags & flag) == flag;
}

}  // namespace Modules::CommonModule::Extensions

template <>
struct Platform::EnumInfo<Modules::CommonModule::Extensions::TimeConvert> {
    using TimeConvert = Modules::CommonModule::Extensions::TimeConvert;
    static constexpr std::array members{
        EnumMember<TimeConvert>{TimeConvert::All, "All"},
        EnumMember<TimeConvert>{TimeConvert::None, "None"},
        EnumMember<TimeConvert>{TimeConvert::Milliseconds, "Milliseconds"},
        EnumMember<TimeConvert>{TimeConvert::Seconds, "Seconds"},
        EnumMember<TimeConvert>{TimeConvert::Minutes, "Minutes"},
        EnumMember<TimeConvert>{TimeConvert::Hours, "Hours"},
        EnumMember<TimeConvert>{TimeConvert::Days, "Days"},
    };
};
