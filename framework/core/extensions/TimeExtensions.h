#pragma once

#include "framework/core/common/TimeSpan.h"
#include "framework/core/extensions/TimeConvert.h"

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace Modules::CommonModule::Extensions {

// The text of a time span, such as "01:02:03" or "01h 02m".
class TimeExtensions final {
public:
    TimeExtensions() = delete;

    // Writes the units days, hours, minutes, seconds, milliseconds, in that order, each
    // as its value padded to two digits (a negative one as "-05"), its letter when
    // `useLetters`, then `separator`; trailing separators are removed.
    // - A unit's value is its component of the span (hours 0-23, minutes 0-59, ...), or
    //   the whole span in that unit, truncated and held to 32 bits, when `totalValues`
    //   holds its flag.
    // - A unit is counted when fewer than `depth` units were counted before it and it is
    //   in `allowZero`, or is 1 or more, or a larger unit is above 0.
    // - A counted unit is written only when `convertType` holds its flag.
    static std::string ToTimeFormat(TimeSpan timeSpan, TimeConvert convertType = TimeConvert::All,
                                    bool useLetters = false, char separator = ':',
                                    TimeConvert allowZero = TimeConvert::All,
                                    std::int32_t depth = std::numeric_limits<std::int32_t>::max(),
                                    TimeConvert totalValues = TimeConvert::None);

private:
    static constexpr std::string_view DAYS_LETTER = "d";
    static constexpr std::string_view HOURS_LETTER = "h";
    static constexpr std::string_view MINUTES_LETTER = "m";
    static constexpr std::string_view SECONDS_LETTER = "s";
    static constexpr std::string_view MILLISECONDS_LETTER = "ms";
};

}  // namespace Modules::CommonModule::Extensions
