#include "framework/core/extensions/TimeExtensions.h"

#include <algorithm>
#include <array>

namespace Modules::CommonModule::Extensions {

namespace {

struct Unit {
    TimeConvert flag;
    std::int64_t ticks;   // Ticks in one of this unit.
    std::int64_t modulo;  // Count of this unit within the next larger one; 0 for days.
    std::string_view letter;
};

constexpr std::int64_t TicksPerMillisecond = 10'000;
constexpr std::int64_t TicksPerSecond = 1'000 * TicksPerMillisecond;
constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;

// Truncated toward zero, then held to the 32-bit range so a huge total cannot wrap.
std::int32_t ClampToInt32(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

void AppendPadded(std::string& text, std::int32_t value) {
    const std::int64_t wide = value;
    if (wide < 0) {
        text += '-';
    }
    const std::string digits = std::to_string(wide < 0 ? -wide : wide);
    if (digits.size() < 2) {
        text += '0';
    }
    text += digits;
}

}  // namespace

std::string TimeExtensions::ToTimeFormat(TimeSpan timeSpan, TimeConvert convertType, bool useLetters,
                                         char separator, TimeConvert allowZero, std::int32_t depth,
                                         TimeConvert totalValues) {
    const std::array units{
        Unit{TimeConvert::Days, TicksPerDay, 0, DAYS_LETTER},
        Unit{TimeConvert::Hours, TicksPerHour, 24, HOURS_LETTER},
        Unit{TimeConvert::Minutes, TicksPerMinute, 60, MINUTES_LETTER},
        Unit{TimeConvert::Seconds, TicksPerSecond, 60, SECONDS_LETTER},
        Unit{TimeConvert::Milliseconds, TicksPerMillisecond, 1'000, MILLISECONDS_LETTER},
    };
    const std::int64_t ticks = timeSpan.count();

    std::string text;
    std::int32_t counted = 0;
    bool largerAboveZero = false;
    for (const Unit& unit : units) {
        // Integer division truncates toward zero, so a negative span has negative parts.
        const std::int64_t whole = ticks / unit.ticks;
        const std::int32_t value = HasUnit(totalValues, unit.flag) || unit.modulo == 0
                                       ? ClampToInt32(whole)
                                       : static_cast<std::int32_t>(whole % unit.modulo);
        const bool shown = HasUnit(allowZero, unit.flag) || value >= 1 || largerAboveZero;
        if (counted < depth && shown) {
            ++counted;
            if (HasUnit(convertType, unit.flag)) {
                AppendPadded(text, value);
                if (useLetters) {
                    text += unit.letter;
                }
                text += separator;
            }
        }
        largerAboveZero = largerAboveZero || value > 0;
    }

    const std::size_t end = text.find_last_not_of(separator);
    text.erase(end == std::string::npos ? 0 : end + 1);
    return text;
}

}  // namespace Modules::CommonModule::Extensions
