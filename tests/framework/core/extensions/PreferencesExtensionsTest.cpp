/*
 * Pins how bools and enums are kept as ints in a preferences store, and what is read when no valid
 * value is there. Each test gets its own fixture and store object. Raw GetInt and SetInt calls go
 * beneath the helpers to fix the stored form, on which reading saved values depends.
 */
#include "framework/core/extensions/PreferencesExtensions.h"

#include "platform/prefs/MemoryPreferences.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdint>

namespace Fixtures {
// No member is 0, so Quality{} names none of them, and the gap between 3 and 7 leaves room for an
// undefined value.
enum class Quality : std::int32_t { Low = 3, Medium = 7, High = -2 };
}  // namespace Fixtures

template <>
struct Platform::EnumInfo<Fixtures::Quality> {
    using Quality = Fixtures::Quality;
    static constexpr std::array members{EnumMember<Quality>{Quality::Low, "Low"},
                                        EnumMember<Quality>{Quality::Medium, "Medium"},
                                        EnumMember<Quality>{Quality::High, "High"}};
};

namespace {

using Fixtures::Quality;
using Modules::Common::Extensions::PreferencesExtensions;

class PreferencesExtensionsTest : public ::testing::Test {
protected:
    Platform::MemoryPreferences preferences;
};

TEST_F(PreferencesExtensionsTest, AKeyNeverSetReadsTrue) {
    EXPECT_TRUE(PreferencesExtensions::GetBool(preferences, "sound_on"));
}

TEST_F(PreferencesExtensionsTest, ABoolReadsBackAsWrittenAndIsStoredAsZeroForTrue) {
    PreferencesExtensions::SetBool(preferences, "sound_on", false);
    EXPECT_FALSE(PreferencesExtensions::GetBool(preferences, "sound_on"));
    // The coding is inverted: false is 1 and true is 0. This agrees with a key that was never set
    // reading as true.
    EXPECT_EQ(preferences.GetInt("sound_on"), 1);

    PreferencesExtensions::SetBool(preferences, "sound_on", true);
    EXPECT_TRUE(PreferencesExtensions::GetBool(preferences, "sound_on"));
    EXPECT_EQ(preferences.GetInt("sound_on"), 0);
}

TEST_F(PreferencesExtensionsTest, AnEnumReadsBackAsWritten) {
    for (Quality quality : {Quality::Low, Quality::Medium, Quality::High}) {
        PreferencesExtensions::SetEnum(preferences, "quality", quality);
        // The member's value is stored, not its position: High is kept as -2, not 2.
        EXPECT_EQ(preferences.GetInt("quality"), static_cast<int>(quality));
        EXPECT_EQ(PreferencesExtensions::GetEnum<Quality>(preferences, "quality"), quality);
    }
}

TEST_F(PreferencesExtensionsTest,
       AnAbsentOrUndefinedStoredEnumReadsAsTheZeroValueAndIsAnErrorEvenWithTheLogOff) {
    Testing::LogCapture log;
    Platform::Log::SetEnabled(false);  // the capture switches it back
    EXPECT_EQ(PreferencesExtensions::GetEnum<Quality>(preferences, "quality"), Quality{});

    preferences.SetInt("quality", 5);
    EXPECT_EQ(PreferencesExtensions::GetEnum<Quality>(preferences, "quality"), Quality{});
    // Both reads report an error, the absent key as well as the stored 5. The ASSERT stops the
    // test here if a message is missing, which keeps index 1 in range.
    ASSERT_EQ(log.Messages().size(), 2u);
    EXPECT_EQ(log.Messages()[1].first, Platform::LogLevel::Error);
    EXPECT_THAT(log.Messages()[1].second, ::testing::HasSubstr("\"quality\": holds 5"));
}

}  // namespace
