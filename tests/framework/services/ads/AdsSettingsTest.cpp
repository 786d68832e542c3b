/*
 * Checks how the ads settings are read from JSON and how the app key is chosen. Text goes through
 * a real AssetLoader with the ads asset types registered, either from the shipped asset or from a
 * temporary file, and comes back as a shared AdsSettings or as an AssetLoadError that names the
 * bad member. The last test skips the loader and sets the key in the settings against the
 * environment variable.
 */
#include "framework/services/ads/AdsSettings.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "framework/services/ads/AdsAssetTypes.h"
#include "platform/assets/AssetLoader.h"
#include "support/ScopedEnvironment.h"
#include "support/SourceDirectory.h"
#include "support/TempDirectory.h"

namespace {

using Modules::Ads::AdsSettings;
using Modules::Ads::AdType;
using Platform::AdLogLevel;
using Platform::AssetLoader;
using Platform::AssetLoadError;
using ::testing::HasSubstr;
using ::testing::Not;

// The loader can only build an AdsSettings once its type is registered, so each test hands it a
// set filled by the same function.
Platform::AssetTypes AdsTypes() {
    Platform::AssetTypes types;
    Modules::Ads::RegisterAdsAssetTypes(types);
    return types;
}

// Reads the real asset in the source tree, so an edit to the shipped file that leaves test mode or
// puts in another key fails here.
TEST(ShippedAdsSettingsTest, TheShippedSettingsRunTheNetworkInTestModeWithAPlaceholderKey) {
    AssetLoader loader(Testing::SourceDirectory() / "assets", AdsTypes());
    auto settings = loader.Load<AdsSettings>("settings/AdsSettings.json");

    EXPECT_TRUE(settings->Testing());
    EXPECT_EQ(settings->AppKey(), "test-app-key");
    EXPECT_EQ(settings->AdType(), Modules::Ads::ALL_AD_TYPES);
    EXPECT_EQ(settings->LogLevel(), AdLogLevel::None);
}

class AdsSettingsFileTest : public ::testing::Test {
protected:
    // The directory and the loader both end with this call, while the returned settings live on
    // through the shared pointer. A refused file leaves as an AssetLoadError for the test to
    // catch.
    std::shared_ptr<const AdsSettings> Load(std::string_view text) {
        Testing::TempDirectory root;
        root.Write("ads.json", text);
        AssetLoader loader(root.Path(), AdsTypes());
        return loader.Load<AdsSettings>("ads.json");
    }
};

TEST_F(AdsSettingsFileTest, MissingMembersKeepTheDefaults) {
    auto settings = Load("{}");

    EXPECT_FALSE(settings->Testing());
    EXPECT_FALSE(settings->MuteVideosIfCallsMuted());
    // 15 is 1 + 2 + 4 + 8, all four flag bits, so a file that doesn't mention AdType asks for
    // every ad type.
    EXPECT_EQ(static_cast<int>(settings->AdType()), 15);
    EXPECT_EQ(settings->LogLevel(), AdLogLevel::None);
    EXPECT_TRUE(settings->AppKey().empty());
}

TEST_F(AdsSettingsFileTest, EveryMemberIsRead) {
    auto settings = Load(R"({"Testing": true, "MuteVideosIfCallsMuted": true, "AdType": 5, "LogLevel": 1,
                             "AppKey": "test-app-key"})");

    EXPECT_TRUE(settings->Testing());
    EXPECT_TRUE(settings->MuteVideosIfCallsMuted());
    // The number in the file is a set of flags: 5 is 4 + 1, which gives these two types and no
    // other.
    EXPECT_EQ(settings->AdType(), AdType::Interstitial | AdType::Rewarded);
    EXPECT_EQ(settings->LogLevel(), AdLogLevel::Debug);
    EXPECT_EQ(settings->AppKey(), "test-app-key");
}

// The AdType cases sit just outside 0 to 15, plus a fraction that must not be rounded; the others
// are a log level on either side of the range and a string where a boolean belongs.
TEST_F(AdsSettingsFileTest, ValuesOutsideTheirRangeAreRefused) {
    const struct {
        const char* text;
        const char* named;
    } cases[] = {
        {R"({"AdType": 16})", "AdType"},     {R"({"AdType": -1})", "AdType"},
        {R"({"AdType": 2.5})", "AdType"},    {R"({"LogLevel": 3})", "LogLevel"},
        {R"({"LogLevel": -1})", "LogLevel"}, {R"({"Testing": "yes"})", "Testing"},
    };
    for (const auto& c : cases) {
        try {
            Load(c.text);
            // Non-fatal, so the remaining cases still run after one is wrongly accepted.
            ADD_FAILURE() << "accepted " << c.text;
        } catch (const AssetLoadError& error) {
            EXPECT_THAT(error.what(), HasSubstr(c.named)) << c.text;
        }
    }
}

TEST_F(AdsSettingsFileTest, AnAppKeyOfTheWrongKindIsRefusedWithoutShowingIt) {
    try {
        // Both list entries contain "secret", so one search of the message catches either of them
        // being quoted back.
        Load(R"({"AppKey": ["secret-part-one", "secret-part-two"]})");
        FAIL() << "a list was accepted as the app key";
    } catch (const AssetLoadError& error) {
        EXPECT_THAT(error.what(), HasSubstr("AppKey"));
        EXPECT_THAT(error.what(), Not(HasSubstr("secret")));
    }
}

// An empty variable counts as unset: nullopt and "" both fall back to "from-file", and only a
// non-empty value replaces it.
TEST(ResolveAppKeyTest, TheEnvironmentVariableWinsWhenSetAndNotEmpty) {
    const AdsSettings settings(true, false, AdType::Banner, AdLogLevel::None, "from-file");
    const struct {
        std::optional<std::string> variable;
        const char* expected;
    } cases[] = {{std::nullopt, "from-file"}, {"", "from-file"}, {"from-environment", "from-environment"}};
    for (const auto& c : cases) {
        // Scoped to one pass of the loop, so no case sees the variable left by the one before.
        Testing::ScopedEnvironment variable("ZINDARA_ADS_APP_KEY", c.variable);
        EXPECT_EQ(Modules::Ads::ResolveAppKey(settings), c.expected);
    }
}

}  // namespace
