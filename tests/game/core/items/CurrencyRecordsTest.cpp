// The amount records as saved and remote records store them, and the currency
// configuration as the editor stores it.

#include <gtest/gtest.h>

#include <string>

#include "game/core/CoreAssetTypes.h"
#include "game/core/common/keys/CommonKeys.h"
#include "game/core/items/CurrencyConfigurationSO.h"
#include "game/core/items/CurrencyData.h"
#include "game/core/items/ResourceData.h"
#include "platform/assets/AssetLoader.h"
#include "platform/serialization/EngineJsonWriter.h"
#include "platform/serialization/JsonReader.h"
#include "platform/serialization/SerializationError.h"
#include "support/SourceDirectory.h"
#include "support/game/CurrencyLibrary.h"

namespace {

using Common::Keys::CommonKeys;
using Items::Currency::Configs::CurrencyConfig;
using Items::Currency::Configs::CurrencyConfigurationSO;
using Items::Currency::Data::CurrencyData;
using Items::Currency::Data::ResourceData;
using Modules::Common::Key;
using Modules::Common::Resource;
using Platform::Serialization::ParseJson;
using Platform::Serialization::WriteEngineJson;

TEST(AmountRecords, ACurrencyAmountIsStoredAsItsKeyThenItsValue) {
    const CurrencyData coins(CommonKeys::CoinKey, 2.5f);
    // The whole text is compared, so the order of the fields and the absence of spaces are part of
    // the stored form.
    const std::string golden = R"({"key":{"id":0,"value":0},"value":2.5})";

    EXPECT_EQ(WriteEngineJson(coins), golden);
    EXPECT_EQ(ParseJson<CurrencyData>(golden), coins);
}

TEST(AmountRecords, AResourceAmountIsStoredAsItsKeyThenItsValueAndCap) {
    const ResourceData energy(CommonKeys::EnergyKey, Resource<float>(3.0f, 20.0f));
    // A whole float keeps its decimal point: 3 in place of 3.0 would fail the comparison when
    // written.
    const std::string golden = R"({"key":{"id":1,"value":0},"amount":{"value":3.0,"max":20.0}})";

    EXPECT_EQ(WriteEngineJson(energy), golden);
    EXPECT_EQ(ParseJson<ResourceData>(golden), energy);
}

TEST(CurrencyConfiguration, TheShippedAssetConfiguresCoinsExperienceAndEnergy) {
    Platform::AssetTypes types;
    Game::RegisterCoreAssetTypes(types);
    // The registry is moved into the loader, so the types have to be registered before this line.
    Platform::AssetLoader loader(Testing::SourceDirectory() / "assets", std::move(types));

    // This reads the asset from the source tree, not a fixture, so an edit to that JSON can fail
    // the test.
    const auto asset = loader.Load<CurrencyConfigurationSO>("configs/CurrencyConfigurationSO.json");

    const auto& configs = asset->CurrencyConfigs();
    ASSERT_EQ(configs.size(), 3u);
    // With the count fixed at three and at throwing on a missing key, these lookups also show that
    // nothing else is configured.
    EXPECT_EQ(configs.at(CommonKeys::CoinKey).icon, "coin");
    EXPECT_EQ(configs.at(CommonKeys::ExperienceKey).icon, "experience");
    EXPECT_EQ(configs.at(CommonKeys::EnergyKey).icon, "energy");
    for (const auto& [key, config] : configs) {
        // The tag's text is left open and only has to be present; the key is printed to show which
        // entry lacks one.
        EXPECT_FALSE(config.emojiTag.empty()) << key.id << ", " << key.value;
    }
}

TEST(CurrencyConfiguration, AKeyListedTwiceIsRefusedWithItsPlace) {
    try {
        // The icons differ, so equal keys alone cause the refusal. The path names the repeat,
        // index 1, and not the first entry.
        Support::Game::MakeCurrencyConfiguration(R"({"CurrencyConfigs": [
            {"key": {"id": 0, "value": 0}, "value": {"icon": "coin"}},
            {"key": {"id": 0, "value": 0}, "value": {"icon": "gold"}}]})");
        // Without this line the test would pass when nothing is thrown.
        FAIL() << "a duplicate key was read";
    } catch (const Platform::Serialization::ReadError& error) {
        EXPECT_EQ(error.Path(), "$.CurrencyConfigs[1].key");
    }
}

TEST(CurrencyConfiguration, AnEntryOfTheWrongShapeIsRefused) {
    // Here the key is an array in place of an object; in the next check the list itself is an
    // object.
    EXPECT_THROW(Support::Game::MakeCurrencyConfiguration(R"({"CurrencyConfigs": [{"key": [0, 0]}]})"),
                 Platform::Serialization::ReadError);
    EXPECT_THROW(Support::Game::MakeCurrencyConfiguration(R"({"CurrencyConfigs": {}})"),
                 Platform::Serialization::ReadError);
}

TEST(CurrencyConfiguration, WithoutTheListItConfiguresNothing) {
    // A list that is absent reads as empty, while one of the wrong type throws.
    EXPECT_TRUE(Support::Game::MakeCurrencyConfiguration("{}")->CurrencyConfigs().empty());
}

}  // namespace
