#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "game/features/mining/view/AmountTexts.h"

namespace {

using Mining::View::AmountTexts;
using Resource = Modules::Common::Resource<float>;

constexpr float kInfinity = std::numeric_limits<float>::infinity();
const float kNaN = std::nanf("");

struct TextCase {
    float number;
    const char* expected;
};

void PrintTo(const TextCase& textCase, std::ostream* out) {
    *out << textCase.number << " -> \"" << textCase.expected << "\"";
}

// A currency's amount: seven significant digits, then at most three decimal
// places with ties to the even digit, no exponent.
class CurrencyText : public ::testing::TestWithParam<TextCase> {};

TEST_P(CurrencyText, IsTheRoundedDecimal) {
    EXPECT_EQ(AmountTexts::Currency(GetParam().number), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Amounts, CurrencyText,
    ::testing::Values(
        // Whole and short amounts stay as they are.
        TextCase{0.0f, "0"}, TextCase{-0.0f, "0"}, TextCase{100.0f, "100"}, TextCase{12.5f, "12.5"},
        TextCase{0.1f, "0.1"}, TextCase{7.25f, "7.25"}, TextCase{-3.5f, "-3.5"},
        // More than three places: exactly three, a tie going to the even digit.
        TextCase{2.0005f, "2.000"}, TextCase{2.0015f, "2.002"}, TextCase{12.3004f, "12.300"},
        TextCase{12.3456f, "12.346"}, TextCase{0.12345678f, "0.123"}, TextCase{0.0004f, "0.000"},
        TextCase{-0.0004f, "0.000"}, TextCase{-1.2345f, "-1.234"}, TextCase{1e-20f, "0.000"},
        // Seven significant digits first: the float's noise never shows.
        TextCase{1234.5678f, "1234.568"}, TextCase{1234567.5f, "1234568"}, TextCase{1234566.5f, "1234566"},
        TextCase{1.0f / 3.0f, "0.333"},
        // Large amounts in full digits, never an exponent.
        TextCase{12345678.0f, "12345680"}, TextCase{1e10f, "10000000000"},
        TextCase{99999997952.0f, "100000000000"}, TextCase{7.922816e28f, "79228160000000000000000000000"}));

// What cannot be written as a decimal shows the fallback text.
class CurrencyFallback : public ::testing::TestWithParam<float> {};

TEST_P(CurrencyFallback, ShowsTheFallbackText) {
    EXPECT_EQ(AmountTexts::Currency(GetParam()), AmountTexts::FALLBACK_TEXT);
}

INSTANTIATE_TEST_SUITE_P(Amounts, CurrencyFallback,
                         ::testing::Values(kNaN, kInfinity, -kInfinity, 7.922817e28f, 1e29f, -1e30f,
                                           std::numeric_limits<float>::max()));

// A number in the general format of seven significant digits.
class GeneralText : public ::testing::TestWithParam<TextCase> {};

TEST_P(GeneralText, IsTheShortestOfSevenDigits) {
    EXPECT_EQ(AmountTexts::General(GetParam().number), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Numbers, GeneralText,
                         ::testing::Values(TextCase{0.0f, "0"}, TextCase{7.0f, "7"}, TextCase{7.5f, "7.5"},
                                           TextCase{10.0f, "10"}, TextCase{1.0f / 3.0f, "0.3333333"},
                                           TextCase{2.0005f, "2.0005"}, TextCase{-2.5f, "-2.5"},
                                           TextCase{1234567.0f, "1234567"},
                                           TextCase{12345678.0f, "1.234568E+07"}, TextCase{1e7f, "1E+07"},
                                           TextCase{0.0001f, "0.0001"}, TextCase{0.00001f, "1E-05"},
                                           TextCase{0.000012345f, "1.2345E-05"}, TextCase{3e38f, "3E+38"},
                                           TextCase{-1.5e-10f, "-1.5E-10"}, TextCase{99999997952.0f, "1E+11"},
                                           TextCase{kNaN, "--"}, TextCase{kInfinity, "--"},
                                           TextCase{-kInfinity, "--"}));

struct ResourceCase {
    Resource resource;
    const char* text;
    float fill;
};

void PrintTo(const ResourceCase& resourceCase, std::ostream* out) {
    *out << resourceCase.resource.value << "/" << resourceCase.resource.max;
}

// A resource's text is value over maximum; its fill is their ratio, and empty
// where the ratio is no finite number.
class ResourceTexts : public ::testing::TestWithParam<ResourceCase> {};

TEST_P(ResourceTexts, ShowValueOverMaximumAndTheFill) {
    const ResourceCase& resourceCase = GetParam();
    EXPECT_EQ(AmountTexts::Resource(resourceCase.resource), resourceCase.text);
    EXPECT_FLOAT_EQ(AmountTexts::Fill(resourceCase.resource), resourceCase.fill);
}

INSTANTIATE_TEST_SUITE_P(
    Resources, ResourceTexts,
    ::testing::Values(ResourceCase{{7.0f, 10.0f}, "7/10", 0.7f}, ResourceCase{{7.5f, 10.0f}, "7.5/10", 0.75f},
                      ResourceCase{{10.0f, 10.0f}, "10/10", 1.0f},
                      ResourceCase{{1.0f, 3.0f}, "1/3", 1.0f / 3.0f}, ResourceCase{{1.0f, 0.0f}, "1/0", 0.0f},
                      ResourceCase{{0.0f, 0.0f}, "0/0", 0.0f}, ResourceCase{{kNaN, 10.0f}, "--/10", 0.0f},
                      ResourceCase{{kInfinity, 10.0f}, "--/10", 0.0f},
                      ResourceCase{{5.0f, kInfinity}, "5/--", 0.0f},
                      ResourceCase{{3e38f, 1e-30f}, "3E+38/1E-30", 0.0f}));

TEST(LevelText, IsTheWholeNumber) {
    EXPECT_EQ(AmountTexts::Level(0), "0");
    EXPECT_EQ(AmountTexts::Level(42), "42");
    EXPECT_EQ(AmountTexts::Level(-1), "-1");
    EXPECT_EQ(AmountTexts::Level(std::numeric_limits<int>::max()), "2147483647");
}

}  // namespace
