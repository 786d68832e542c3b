/*
 * Loads settings files through an AssetLoader and checks the objects, errors and log lines that
 * come out. One fixture reads the assets directory of the source tree, and the other writes small
 * JSON files into a temporary directory and loads those, so bad input can be tried without
 * touching real data. Both give their loader the asset types built by SettingsTypes, which a
 * library needs to turn its entries into objects of their own class. A separate test walks all
 * JSON files under assets and looks for password members at any depth.
 */
#include "framework/core/common/settings/KeysSettings.h"
#include "framework/core/common/settings/PublishingSettings.h"
#include "framework/core/common/settings/ScriptableLibrary.h"
#include "framework/core/common/settings/SettingsAssetTypes.h"
#include "framework/core/extensions/ListExtensions.h"
#include "platform/assets/AssetLoader.h"

#include "support/LogCapture.h"
#include "support/SourceDirectory.h"
#include "support/TempDirectory.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

using Modules::Common::KeysSettings;
using Modules::Common::PublishingSettings;
using Modules::Common::ScriptableLibrary;
using Modules::CommonModule::Extensions::ListExtensions;
using Platform::AssetLoader;
using Platform::AssetLoadError;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

// Builds a fresh registry per call, so the loaders of two tests share no registration state.
Platform::AssetTypes SettingsTypes() {
    Platform::AssetTypes types;
    Modules::Common::RegisterSettingsAssetTypes(types);
    return types;
}

class ShippedSettingsTest : public ::testing::Test {
protected:
    AssetLoader loader{Testing::SourceDirectory() / "assets", SettingsTypes()};
};

// The shipped library lists the game's configuration assets, which the framework does
// not know; the game's tests load it.

TEST_F(ShippedSettingsTest, TheShippedKeysSettingsNameTheCurrencyGroup) {
    auto keys = loader.Load<KeysSettings>("settings/KeysSettings.json");

    EXPECT_EQ(keys->id, 0);
    EXPECT_THAT(keys->variants, ElementsAre("Coin", "Experience"));
}

TEST_F(ShippedSettingsTest, TheShippedPublishingSettingsCarryTheCompanyAndNoPassword) {
    auto publishing = loader.Load<PublishingSettings>("settings/PublishingSettings.json");

    EXPECT_EQ(publishing->companyName, "Velstrand Games");
    EXPECT_TRUE(publishing->password.empty());
}

// Searches depth first and stops at the first hit. For {"a":[{"password":""}]} it goes from the
// object into the array, then into the element, and finds the name there. The name alone counts,
// so an empty password is a hit too. Strings, numbers and null have nothing to descend into and
// give false.
bool HasPasswordMember(const nlohmann::ordered_json& json) {
    if (json.is_object()) {
        for (const auto& [name, member] : json.items()) {
            if (name == "password" || HasPasswordMember(member)) {
                return true;
            }
        }
    } else if (json.is_array()) {
        for (const auto& element : json) {
            if (HasPasswordMember(element)) {
                return true;
            }
        }
    }
    return false;
}

TEST(ShippedDataTest, NoDataFileOfTheRepositoryHoldsAPassword) {
    const auto assets = Testing::SourceDirectory() / "assets";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(assets)) {
        if (entry.path().extension() != ".json") {
            continue;
        }
        std::ifstream stream(entry.path());
        // With exceptions off, text that does not parse gives a discarded value instead of a throw
        // that would end the walk over the remaining files.
        const auto json = nlohmann::ordered_json::parse(stream, nullptr, /*allow_exceptions=*/false);
        EXPECT_FALSE(HasPasswordMember(json)) << entry.path();
    }
}

class SettingsFilesTest : public ::testing::Test {
protected:
    // Must stay declared before the loader, whose initialiser asks it for the path; members are
    // built in declaration order.
    Testing::TempDirectory root;
    AssetLoader loader{root.Path(), SettingsTypes()};
};

TEST_F(SettingsFilesTest, ALibraryListsSettingsThatKeepTheirOwnClass) {
    root.Write("keys.json", R"({"id": 1, "variants": ["Energy"]})");
    root.Write("publishing.json", R"({"companyName": "Someone Else"})");
    // The null entry sits between two references on purpose: it has to keep its place in the list,
    // which is why three variants are expected below.
    root.Write("library.json", R"({"variants": [
        {"type": "PublishingSettings", "path": "publishing.json"},
        null,
        {"type": "KeysSettings", "path": "keys.json"}]})");

    auto library = loader.Load<ScriptableLibrary>("library.json");

    ASSERT_EQ(library->variants.size(), 3u);
    const KeysSettings* keys = nullptr;
    // The keys settings are the last entry, so the search has to pass an object of another class
    // and a null before it finds them.
    ASSERT_TRUE(ListExtensions::TryFindOfType(library->variants, keys));
    EXPECT_EQ(keys->id, 1);
    const PublishingSettings* publishing = nullptr;
    ASSERT_TRUE(ListExtensions::TryFindOfType(library->variants, publishing));
    EXPECT_EQ(publishing->companyName, "Someone Else");
}

// An empty object is a valid file for all three classes. The company name falls back to a default
// that is not empty, while the id becomes 0 and the lists stay empty.
TEST_F(SettingsFilesTest, MissingMembersKeepTheDefaults) {
    root.Write("publishing.json", "{}");
    root.Write("keys.json", "{}");
    root.Write("library.json", "{}");

    EXPECT_EQ(loader.Load<PublishingSettings>("publishing.json")->companyName, "Velstrand Games");
    auto keys = loader.Load<KeysSettings>("keys.json");
    EXPECT_EQ(keys->id, 0);
    EXPECT_TRUE(keys->variants.empty());
    EXPECT_TRUE(loader.Load<ScriptableLibrary>("library.json")->variants.empty());
}

TEST_F(SettingsFilesTest, BadMembersFailNamingTheFileAndTheMember) {
    struct Case {
        const char* file;
        const char* text;
        const char* member;
    };
    // 2147483648 is one more than a 32-bit signed id can hold. A wrong element inside a list is
    // reported under the name of the list, so the 3 after "Coin" is blamed on "variants". The
    // expected names include their quotes, as they appear in the message.
    const Case cases[] = {
        {"keys-range.json", R"({"id": 2147483648})", "\"id\""},
        {"keys-kind.json", R"({"variants": ["Coin", 3]})", "\"variants\""},
        {"publishing.json", R"({"companyName": 7})", "\"companyName\""},
    };
    for (const auto& [file, text, member] : cases) {
        root.Write(file, text);
        try {
            // The file name picks the class to load, so a new case for KeysSettings needs a name
            // that starts with "keys"; other names are loaded as PublishingSettings.
            if (std::string(file).starts_with("keys")) {
                loader.Load<KeysSettings>(file);
            } else {
                loader.Load<PublishingSettings>(file);
            }
            ADD_FAILURE() << file << " was accepted";
        } catch (const AssetLoadError& error) {
            EXPECT_EQ(error.File(), file);
            EXPECT_THAT(error.what(), HasSubstr(member)) << file;
        }
    }
}

TEST_F(SettingsFilesTest, ALibraryWhoseVariantsAreNoListFails) {
    // The object would pass for a library entry by its type name, but variants has to be an array,
    // even for a single entry.
    root.Write("library.json", R"({"variants": {"type": "KeysSettings"}})");

    EXPECT_THROW(loader.Load<ScriptableLibrary>("library.json"), AssetLoadError);
}

TEST_F(SettingsFilesTest, APasswordInADataFileIsIgnoredAndNeverLogged) {
    root.Write("publishing.json", R"({"companyName": "Velstrand Games", "password": "hunter2"})");
    // Has to exist before the load, or the message written during it would be missed.
    Testing::LogCapture log;

    auto publishing = loader.Load<PublishingSettings>("publishing.json");

    EXPECT_TRUE(publishing->password.empty());
    // Stops the test here when the count is wrong, since the next lines index the first message.
    // That message names the member but must not repeat its value.
    ASSERT_EQ(log.Messages().size(), 1u);
    EXPECT_THAT(log.Messages()[0].second, HasSubstr("\"password\""));
    EXPECT_THAT(log.Messages()[0].second, Not(HasSubstr("hunter2")));
}

}  // namespace
