#include "game/features/mining/view/AmountTexts.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "framework/core/common/ResourceExtensions.h"

namespace Mining::View {
namespace {

// A non-zero finite float rounded to seven significant digits, a tie going to
// the even digit: the magnitude is digits x 10^exponent, with `digits` holding
// seven digits exactly (1000000 to 9999999).
struct SevenDigits {
    bool negative = false;
    std::int64_t digits = 0;
    int exponent = 0;
    // The decimal exponent of the leading digit (the "e" of scientific notation).
    int leadingExponent = 0;
};

SevenDigits RoundToSevenDigits(float number) {
    // Shortest form of the value with six digits after the point: "-d.dddddde+XX".
    // The conversion is correctly rounded, ties to even.
    char text[32];
    const auto result = std::to_chars(text, text + sizeof(text), number, std::chars_format::scientific, 6);
    const std::string_view written(text, static_cast<std::size_t>(result.ptr - text));

    SevenDigits rounded;
    std::size_t at = 0;
    if (written[at] == '-') {
        rounded.negative = true;
        ++at;
    }
    for (; at < written.size() && written[at] != 'e'; ++at) {
        if (written[at] != '.') {
            rounded.digits = rounded.digits * 10 + (written[at] - '0');
        }
    }
    std::from_chars(written.data() + at + 1 + (written[at + 1] == '+' ? 1 : 0),
                    written.data() + written.size(), rounded.leadingExponent);
    rounded.exponent = rounded.leadingExponent - 6;
    return rounded;
}

// The digits of `value` with a point `decimals` places from the right, padded
// with leading zeros so that at least one digit stands before the point.
std::string PlaceDecimalPoint(std::int64_t value, int decimals) {
    std::string digits = std::to_string(value);
    if (decimals <= 0) {
        return digits;
    }
    const auto places = static_cast<std::size_t>(decimals);
    if (digits.size() <= places) {
        digits.insert(0, places - digits.size() + 1, '0');
    }
    digits.insert(digits.size() - places, 1, '.');
    return digits;
}

// The largest magnitude a currency text covers, as seven digits and a power of
// ten: 7922816 x 10^22.
constexpr std::int64_t LARGEST_CURRENCY_DIGITS = 7922816;
constexpr int LARGEST_CURRENCY_EXPONENT = 22;

}  // namespace

std::string AmountTexts::Currency(float currency) {
    if (!std::isfinite(currency)) {
        return std::string(FALLBACK_TEXT);
    }
    if (currency == 0.0f) {
        return "0";
    }
    const SevenDigits rounded = RoundToSevenDigits(currency);
    if (rounded.exponent > LARGEST_CURRENCY_EXPONENT ||
        (rounded.exponent == LARGEST_CURRENCY_EXPONENT && rounded.digits > LARGEST_CURRENCY_DIGITS)) {
        return std::string(FALLBACK_TEXT);
    }

    // The decimal number without trailing zeros.
    std::int64_t digits = rounded.digits;
    int exponent = rounded.exponent;
    while (digits % 10 == 0) {
        digits /= 10;
        ++exponent;
    }

    int decimals = exponent < 0 ? -exponent : 0;
    if (decimals > 3) {
        // Exactly three places, a tie going to the even digit. The value is
        // below 10^7 here, so the digits fit and the division is exact.
        std::int64_t divisor = 1;
        for (int i = 3; i < decimals; ++i) {
            divisor *= 10;
        }
        std::int64_t kept = digits / divisor;
        const std::int64_t rest = digits % divisor;
        if (rest * 2 > divisor || (rest * 2 == divisor && kept % 2 != 0)) {
            ++kept;
        }
        digits = kept;
        decimals = 3;
        exponent = -3;
    }

    std::string text = PlaceDecimalPoint(digits, decimals);
    if (exponent > 0) {
        text.append(static_cast<std::size_t>(exponent), '0');
    }
    if (rounded.negative && digits != 0) {
        text.insert(0, 1, '-');
    }
    return text;
}

std::string AmountTexts::General(float number) {
    if (!std::isfinite(number)) {
        return std::string(FALLBACK_TEXT);
    }
    if (number == 0.0f) {
        return "0";
    }
    const SevenDigits rounded = RoundToSevenDigits(number);
    std::int64_t digits = rounded.digits;
    int significant = 7;
    while (digits % 10 == 0) {
        digits /= 10;
        --significant;
    }
    const int leading = rounded.leadingExponent;

    std::string text;
    if (leading > -5 && leading < 7) {
        // Fixed notation: the point sits after the leading digit's place.
        const int decimals = significant - 1 - leading;
        text = PlaceDecimalPoint(digits, decimals);
        if (decimals < 0) {
            text.append(static_cast<std::size_t>(-decimals), '0');
        }
    } else {
        text = PlaceDecimalPoint(digits, significant - 1);
        const int magnitude = std::abs(leading);
        text += leading < 0 ? "E-" : "E+";
        if (magnitude < 10) {
            text += '0';
        }
        text += std::to_string(magnitude);
    }
    if (rounded.negative) {
        text.insert(0, 1, '-');
    }
    return text;
}

std::string AmountTexts::Resource(const Modules::Common::Resource<float>& resource) {
    return General(resource.value) + "/" + General(resource.max);
}

std::string AmountTexts::Level(int level) {
    return std::to_string(level);
}

float AmountTexts::Fill(const Modules::Common::Resource<float>& resource) {
    const float ratio = Modules::Common::ResourceExtensions::Ratio(resource);
    return std::isfinite(ratio) ? ratio : 0.0f;
}

}  // namespace Mining::View
