// The saved settings record and the settings configuration as stored.

#include <gtest/gtest.h>

#include <string>

#include "game/features/settings/configs/SettingsConfigurationSO.h"
#include "game/features/settings/data/SettingsData.h"
#include "platform/serialization/EngineJsonWriter.h"
#include "platform/serialization/GeneralJsonWriter.h"
#include "platform/serialization/Json.h"
#include "platform/serialization/JsonReader.h"
#include "platform/serialization/SerializationError.h"

namespace {

using Settings::Data::SettingsData;

// Compares the settings record with one golden JSON text in both directions, then checks its
// defaults and the reading of the settings configuration. Both writers must produce the golden
// text byte for byte and the parser must turn it back into an equal record, so a renamed or
// reordered field fails here. The remaining tests cover input that is incomplete or of the wrong
// kind.
TEST(SettingsRecord, IsStoredAsItsThreeSwitchesAndTheLanguageInThatOrder) {
    SettingsData record;
    // Music off and language 10 both differ from the defaults, so the parse below cannot pass by
    // returning a fresh record.
    record.isMusicEnabled = false;
    record.systemLanguage = 10;
    const std::string golden =
        R"({"isSoundsEnabled":true,"isMusicEnabled":false,"isVibrationsEnabled":true,"systemLanguage":10})";

    EXPECT_EQ(Platform::Serialization::WriteEngineJson(record), golden);
    EXPECT_EQ(Platform::Serialization::WriteGeneralJson(record), golden);
    EXPECT_EQ(Platform::Serialization::ParseJson<SettingsData>(golden), record);
}

TEST(SettingsRecord, ANewRecordHasEverySwitchOnAndAMissingFieldKeepsItsDefault) {
    const SettingsData fresh;
    EXPECT_TRUE(fresh.isSoundsEnabled);
    EXPECT_TRUE(fresh.isMusicEnabled);
    EXPECT_TRUE(fresh.isVibrationsEnabled);
    EXPECT_EQ(fresh.systemLanguage, 0);

    // Only the music key is present, so the sound and vibration switches must stay true and the
    // language 0.
    const auto partial = Platform::Serialization::ParseJson<SettingsData>(R"({"isMusicEnabled":false})");
    SettingsData expected;
    expected.isMusicEnabled = false;
    EXPECT_EQ(partial, expected);
}

TEST(SettingsConfiguration, ReadsItsLinkAndLanguagesAndRefusesAValueOfTheWrongKind) {
    Settings::Configs::SettingsConfigurationSO config;
    ReadAsset(Platform::Serialization::Json::parse(R"({"PrivacyPolicyUrl": "https://a.example.com/p",
                                                       "Languages": [10, 14]})"),
              config);
    EXPECT_EQ(config.PrivacyPolicyUrl(), "https://a.example.com/p");
    EXPECT_EQ(config.Languages(), (std::vector<std::int32_t>{10, 14}));

    Settings::Configs::SettingsConfigurationSO wrong;
    // A number stands where text is expected, and below an array where the whole object is
    // expected; both must throw.
    EXPECT_THROW(ReadAsset(Platform::Serialization::Json::parse(R"({"PrivacyPolicyUrl": 3})"), wrong),
                 Platform::Serialization::ReadError);
    EXPECT_THROW(ReadAsset(Platform::Serialization::Json::parse(R"([])"), wrong),
                 Platform::Serialization::ReadError);
}

}  // namespace
