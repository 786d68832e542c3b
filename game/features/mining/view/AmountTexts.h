#pragma once

#include <string>
#include <string_view>

#include "framework/core/common/Resource.h"

namespace Mining::View {

// The texts and the fill that the home window's panels show for an amount. The
// decimal separator is always '.', with no group separators.
class AmountTexts final {
public:
    AmountTexts() = delete;

    // Shown in place of a number that cannot be written: not a number, infinite,
    // or (for a currency) beyond the range of its decimal text.
    static constexpr std::string_view FALLBACK_TEXT = "--";

    // A currency's amount: the float as a decimal of at most seven significant
    // digits without trailing zeros; one with more than three decimal places is
    // rounded to exactly three, a tie going to the even digit, and keeps all three
    // ("2.000"). Never an exponent: 12345678 shows as 12345680. Amounts whose
    // magnitude exceeds 79228160000000000000000000000 (the largest 29-digit
    // decimal at seven significant digits) show FALLBACK_TEXT.
    static std::string Currency(float currency);

    // A number in the general format with at most seven significant digits:
    // fixed notation without trailing zeros for decimal exponents from -4 to 6
    // (7, 7.5, 0.3333333), otherwise a mantissa and a signed exponent of at least
    // two digits (1.234568E+07, 1E-05).
    static std::string General(float number);

    // "{value}/{max}", each in the general format.
    static std::string Resource(const Modules::Common::Resource<float>& resource);

    // The level number.
    static std::string Level(int level);

    // How full a resource bar is: value over max, 0 when the cap is 0 or the ratio
    // is not a finite number, so such a bar shows empty.
    static float Fill(const Modules::Common::Resource<float>& resource);
};

}  // namespace Mining::View
