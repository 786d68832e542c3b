/*
 * Checks that JSON asset files turn into the right remote library and settings objects, and that
 * malformed input ends in an error that tells where the fault is. The fixture's tests write text
 * into a temporary folder and read it back through an asset loader, whose registered record types
 * decide which class the "type" of an entry stands for. The remaining tests use the record
 * registry or from_json directly, or load the settings asset kept in the source tree.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "RemoteTestSupport.h"
#include "framework/core/common/JsonFields.h"
#include "framework/services/remote/JsonLibrary.h"
#include "framework/services/remote/RemoteAssetTypes.h"
#include "framework/services/remote/RemoteSettings.h"
#include "platform/assets/AssetLoadError.h"
#include "platform/assets/AssetLoader.h"
#include "support/SourceDirectory.h"
#include "support/TempDirectory.h"

namespace {

using Modules::Remote::Settings::JsonLibrary;
using Modules::Remote::Settings::RemoteRecordTypes;
using Modules::Remote::Settings::RemoteSettings;
using RemoteTest::PlayerRemoteInfo;
using RemoteTest::SpecialStoreRemoteInfo;
using RemoteTest::StoreRemoteInfo;
using RemoteTest::UnkeyedRemoteInfo;
using ::testing::HasSubstr;

constexpr const char* kLibraryFile = "remote/JsonLibrary.json";

// The tags are the strings that the JSON below gives as "type". BogusRemoteInfo must stay out of
// this list, because the unknown class case relies on its absence.
RemoteRecordTypes SampleRecordTypes() {
    RemoteRecordTypes records;
    records.Register<PlayerRemoteInfo>("PlayerRemoteInfo");
    records.Register<StoreRemoteInfo>("StoreRemoteInfo");
    records.Register<SpecialStoreRemoteInfo>("SpecialStoreRemoteInfo");
    records.Register<UnkeyedRemoteInfo>("UnkeyedRemoteInfo");
    return records;
}

// Settings files written into a folder of their own and loaded as the game
// loads its assets.
class RemoteAssetsTest : public ::testing::Test {
protected:
    // Writes to the same path on each call and builds a new loader, so a test can load several
    // texts in a row without one loader carrying anything over to the next.
    std::shared_ptr<const JsonLibrary> LoadLibrary(const std::string& text) {
        folder.Write(kLibraryFile, text);
        return Loader().Load<JsonLibrary>(kLibraryFile);
    }

    // The types have to be registered before the move, since the loader takes over the registry
    // and the local one is not usable afterwards.
    Platform::AssetLoader Loader() {
        Platform::AssetTypes types;
        Modules::Remote::Settings::RegisterRemoteAssetTypes(types, SampleRecordTypes());
        return Platform::AssetLoader(folder.Path(), std::move(types));
    }

    // GoogleTest constructs the fixture anew for each test, so files written by one test are not
    // there for the next.
    Testing::TempDirectory folder;
};

// ---- the remote library --------------------------------------------------------------------

TEST_F(RemoteAssetsTest, EachDefaultLoadsAsTheClassItsEntryNamesInFileOrder) {
    const auto library = LoadLibrary(R"({"Defaults": [
        {"type": "SpecialStoreRemoteInfo", "prices": [3, 4], "discount": 25},
        {"type": "PlayerRemoteInfo", "experienceToIncreaseLevel": 80,
         "defaultPlayerData": {"nickname": "Pobbel", "level": 2}},
        {"type": "StoreRemoteInfo"},
        {"type": "UnkeyedRemoteInfo", "value": 7}
    ]})");

    // Fatal on purpose: the checks below index up to entry 3 and would read past the end of a
    // shorter list.
    ASSERT_EQ(library->Defaults.size(), 4u);
    const auto* special = library->Defaults[0].As<SpecialStoreRemoteInfo>();
    // As gives null when the entry holds another class, so each pointer is asserted before it is
    // dereferenced.
    ASSERT_NE(special, nullptr);
    EXPECT_EQ(special->prices, (std::vector<int>{3, 4}));
    EXPECT_EQ(special->discount, 25);
    EXPECT_EQ(library->Defaults[0].As<StoreRemoteInfo>(), nullptr);  // kept as its own class

    const auto* player = library->Defaults[1].As<PlayerRemoteInfo>();
    ASSERT_NE(player, nullptr);
    // The file holds the integer 80, which has to be accepted for a float member.
    EXPECT_FLOAT_EQ(player->experienceToIncreaseLevel, 80.0f);
    EXPECT_EQ(player->defaultPlayerData.nickname, "Pobbel");
    EXPECT_EQ(player->defaultPlayerData.level, 2);

    const auto* store = library->Defaults[2].As<StoreRemoteInfo>();
    ASSERT_NE(store, nullptr);
    EXPECT_TRUE(store->prices.empty());  // a missing member keeps its default
    EXPECT_EQ(library->Defaults[3].As<UnkeyedRemoteInfo>()->value, 7);
    // UnkeyedRemoteInfo declares no addToRemote, so the entry loads normally but has an empty
    // optional as its key.
    EXPECT_EQ(library->Defaults[3].RemoteKey(), std::nullopt);
    EXPECT_EQ(library->Defaults[1].RemoteKey(), "player_remote_key");
}

TEST_F(RemoteAssetsTest, ALibraryWithoutDefaultsIsEmpty) {
    for (const char* text : {"{}", R"({"Defaults": []})"}) {
        SCOPED_TRACE(text);
        EXPECT_TRUE(LoadLibrary(text)->Defaults.empty());
    }
}

struct BrokenFile {
    const char* what;
    const char* text;
    // Each string must occur somewhere in the message; the rest of the wording is free to change.
    std::vector<std::string> named;  // what the error says
};

TEST_F(RemoteAssetsTest, ABrokenLibraryFileGivesAnErrorNamingTheFileAndTheEntry) {
    // Entry numbers count from zero, so the null after one good entry is reported as Defaults[1].
    // The first text breaks off before its list and outer object are closed. The price 1e20 is a
    // valid JSON number but far too large for the int elements of prices.
    const BrokenFile cases[] = {
        {"not JSON", R"({"Defaults": [{"type": "StoreRemoteInfo"})", {"not valid JSON"}},
        {"a list at the top", R"([{"type": "StoreRemoteInfo"}])", {"expected a JSON object"}},
        {"defaults that are not a list", R"({"Defaults": {"type": "StoreRemoteInfo"}})", {"\"Defaults\""}},
        {"a null entry", R"({"Defaults": [{"type": "StoreRemoteInfo"}, null]})", {"Defaults[1]"}},
        {"an entry that is not an object", R"({"Defaults": [3]})", {"Defaults[0]"}},
        {"an entry without its class", R"({"Defaults": [{"prices": [1]}]})", {"Defaults[0]", "\"type\""}},
        {"a class that is not text", R"({"Defaults": [{"type": 7}]})", {"Defaults[0]", "\"type\""}},
        {"an unknown class",
         R"({"Defaults": [{"type": "BogusRemoteInfo"}]})",
         {"Defaults[0]", "\"BogusRemoteInfo\""}},
        {"a member of the wrong kind",
         R"({"Defaults": [{"type": "StoreRemoteInfo", "prices": "cheap"}]})",
         {"Defaults[0]", "StoreRemoteInfo", "prices"}},
        {"a number out of range",
         R"({"Defaults": [{"type": "StoreRemoteInfo", "prices": [1e20]}]})",
         {"Defaults[0]", "prices"}},
        {"a nested record of the wrong kind",
         R"({"Defaults": [{"type": "PlayerRemoteInfo", "defaultPlayerData": [1]}]})",
         {"Defaults[0]", "defaultPlayerData"}},
    };
    for (const BrokenFile& broken : cases) {
        SCOPED_TRACE(broken.what);
        try {
            LoadLibrary(broken.text);
            // Records the failure without leaving the test, so the remaining cases still run. An
            // exception of another type is not caught here and fails the test.
            ADD_FAILURE() << "the broken file loaded";
        } catch (const Platform::AssetLoadError& error) {
            EXPECT_EQ(error.File(), kLibraryFile);
            for (const std::string& name : broken.named) {
                EXPECT_THAT(error.what(), HasSubstr(name));
            }
        }
    }
}

TEST_F(RemoteAssetsTest, AMissingLibraryFileGivesAnErrorNamingIt) {
    try {
        // Nothing has been written to the folder in this test, so the path cannot exist.
        Loader().Load<JsonLibrary>(kLibraryFile);
        ADD_FAILURE() << "a missing file loaded";
    } catch (const Platform::AssetLoadError& error) {
        EXPECT_EQ(error.File(), kLibraryFile);
        EXPECT_THAT(error.what(), HasSubstr("no such file"));
    }
}

TEST(RemoteRecordTypesTest, ATagOrAClassRegisteredTwiceIsRefused) {
    RemoteRecordTypes records;
    records.Register<StoreRemoteInfo>("StoreRemoteInfo");

    // The three refusals differ: a tag already taken by another class, a class already registered
    // under another tag, and an empty tag.
    EXPECT_THROW(records.Register<PlayerRemoteInfo>("StoreRemoteInfo"), Platform::AssetTypeError);
    EXPECT_THROW(records.Register<StoreRemoteInfo>("Store"), Platform::AssetTypeError);
    EXPECT_THROW(records.Register<PlayerRemoteInfo>(""), Platform::AssetTypeError);
    // PlayerRemoteInfo was part of two refused calls, so finding it here would mean that a failed
    // Register left something behind.
    EXPECT_EQ(records.FindByType(typeid(PlayerRemoteInfo)), nullptr);
    ASSERT_NE(records.FindByTag("StoreRemoteInfo"), nullptr);
    // The first registration survives the refused ones: the tag still leads to StoreRemoteInfo,
    // not to PlayerRemoteInfo.
    EXPECT_EQ(records.FindByTag("StoreRemoteInfo")->type, typeid(StoreRemoteInfo));
}

// ---- the remote settings -------------------------------------------------------------------

TEST_F(RemoteAssetsTest, RemoteSettingsFetchOnlyWhenTheirFileSaysSo) {
    // Fetching is off in a default-constructed object too, which is the value the empty file below
    // falls back to.
    EXPECT_FALSE(RemoteSettings().ShouldFetchOnStart());

    folder.Write("settings/Fetching.json", R"({"ShouldFetchOnStart": true})");
    folder.Write("settings/Empty.json", "{}");
    auto loader = Loader();
    EXPECT_TRUE(loader.Load<RemoteSettings>("settings/Fetching.json")->ShouldFetchOnStart());
    EXPECT_FALSE(loader.Load<RemoteSettings>("settings/Empty.json")->ShouldFetchOnStart());
}

TEST(RemoteSettingsTest, TheShippedAssetDoesNotFetch) {
    Platform::AssetTypes types;
    // An empty record registry is enough, because only the settings asset is loaded here and no
    // library entries need resolving.
    Modules::Remote::Settings::RegisterRemoteAssetTypes(types, RemoteRecordTypes());
    Platform::AssetLoader loader(Testing::SourceDirectory() / "assets", std::move(types));

    EXPECT_FALSE(loader.Load<RemoteSettings>("settings/RemoteSettings.json")->ShouldFetchOnStart());
}

TEST(RemoteSettingsTest, AFlagThatIsNotTrueOrFalseIsRefused) {
    // Nothing is converted to a bool: not the number 1, nor the text "true". An explicit null is
    // an error as well, unlike a missing member, which keeps the default.
    for (const char* text : {R"({"ShouldFetchOnStart": 1})", R"({"ShouldFetchOnStart": "true"})",
                             R"({"ShouldFetchOnStart": null})", "[]"}) {
        SCOPED_TRACE(text);
        RemoteSettings settings;
        // The unqualified from_json is found through the namespaces of its arguments. No loader is
        // involved, so the reader's own ReadError arrives rather than an AssetLoadError.
        EXPECT_THROW(from_json(nlohmann::ordered_json::parse(text), settings),
                     Modules::Common::Json::ReadError);
    }
}

}  // namespace
