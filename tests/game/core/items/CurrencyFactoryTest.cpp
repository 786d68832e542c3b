/*
 * Checks how CurrencyFactory turns currency and resource data into models. The factory looks up
 * the data's key through the configurations manager and, on a match, fills the caller's shared
 * pointer with a new model holding the amount and the configuration. Without a match it returns
 * false and leaves the pointer null.
 */
#include "game/core/items/CurrencyFactory.h"

#include <gtest/gtest.h>

#include <memory>

#include "framework/core/common/settings/KeysSettings.h"
#include "game/core/common/keys/CommonKeys.h"
#include "support/game/CurrencyLibrary.h"

namespace {

using Common::Keys::CommonKeys;
using Items::Currency::Data::CurrencyData;
using Items::Currency::Data::ResourceData;
using Items::Currency::Factories::CurrencyFactory;
using Items::Currency::Models::CurrencyModel;
using Items::Currency::Models::ResourceModel;
using Modules::Common::Key;
using Modules::Common::Resource;

class CurrencyFactoryTest : public ::testing::Test {
protected:
    // Has to stay above `factory`, which is built from this library's configurationsManager, since
    // members are initialised in declaration order.
    Support::Game::CurrencyLibrary currencies;
    CurrencyFactory factory{currencies.configurationsManager};
};

TEST_F(CurrencyFactoryTest, MakesAModelOfAConfiguredCurrencyWithItsConfigurationAndNoLastChange) {
    std::shared_ptr<CurrencyModel> model;

    ASSERT_TRUE(factory.TryCreateModel(CurrencyData(CommonKeys::CoinKey, 7.0f), model));

    EXPECT_EQ(model->Value(), 7.0f);
    EXPECT_EQ(model->OldValue(), 0.0f);
    // The delta is measured from an old value of 0, so a fresh model with 7 reports 7 - 0 = 7.
    EXPECT_EQ(model->Delta(), 7.0f);
    EXPECT_EQ(model->config.icon, "coin");
}

TEST_F(CurrencyFactoryTest, MakesAModelOfAConfiguredResourceWithItsAmountUnchanged) {
    std::shared_ptr<ResourceModel> model;

    ASSERT_TRUE(factory.TryCreateResourceModel(
        ResourceData(CommonKeys::EnergyKey, Resource<float>(3.0f, 20.0f)), model));

    EXPECT_EQ(model->data.amount, Resource<float>(3.0f, 20.0f));
    EXPECT_EQ(model->config.icon, "energy");
}

TEST_F(CurrencyFactoryTest, GivesEachCallANewModelThatOwnsItsAmount) {
    CurrencyData data(CommonKeys::ExperienceKey, 1.0f);
    std::shared_ptr<CurrencyModel> first;
    std::shared_ptr<CurrencyModel> second;
    ASSERT_TRUE(factory.TryCreateModel(data, first));
    ASSERT_TRUE(factory.TryCreateModel(data, second));

    // Raises the first model from 1 to 5. The second model and the source data stay at 1, so the
    // amount is copied, not shared.
    first->Add(4.0f);

    EXPECT_NE(first, second);
    EXPECT_EQ(second->Value(), 1.0f);
    EXPECT_EQ(data.value, 1.0f);
}

TEST_F(CurrencyFactoryTest, RefusesAKeyWithoutAnEntryEvenForAnAmountOfZero) {
    // Starts out holding a model, so the null check below proves that a refusal clears the
    // caller's pointer and does not merely leave it alone.
    std::shared_ptr<CurrencyModel> currency =
        std::make_shared<CurrencyModel>(CurrencyData(), Items::Currency::Configs::CurrencyConfig{});
    std::shared_ptr<ResourceModel> resource;

    // A zero amount does not excuse a missing entry: the key alone decides.
    EXPECT_FALSE(factory.TryCreateModel(CurrencyData(Key(0, 9), 0.0f), currency));
    EXPECT_EQ(currency, nullptr);
    EXPECT_FALSE(factory.TryCreateResourceModel(ResourceData(Key(1, 9), 0.0f), resource));
    EXPECT_EQ(resource, nullptr);
}

TEST_F(CurrencyFactoryTest, KeepsTheGroupsApartSoACurrencyEntryDoesNotServeAResourceOfTheSameIndex) {
    // Coins are (0, 0) and energy (1, 0); without an entry for (1, 0) energy has no model.
    Support::Game::CurrencyLibrary coinsOnly(R"({"CurrencyConfigs": [
        {"key": {"id": 0, "value": 0}, "value": {"emojiTag": "", "icon": "coin"}}]})");
    CurrencyFactory coinsFactory(coinsOnly.configurationsManager);
    std::shared_ptr<ResourceModel> energy;
    std::shared_ptr<CurrencyModel> coins;

    EXPECT_FALSE(coinsFactory.TryCreateResourceModel(ResourceData(CommonKeys::EnergyKey, 5.0f), energy));
    // The success for coins shows that this library was read properly, so the refusal of energy
    // comes from its key.
    EXPECT_TRUE(coinsFactory.TryCreateModel(CurrencyData(CommonKeys::CoinKey, 5.0f), coins));
}

TEST(CurrencyFactoryWithoutConfiguration, RefusesEveryKeyWhenTheLibraryHoldsNoCurrencyConfiguration) {
    Modules::Common::ScriptableLibrary library;
    // Fills the library with an unrelated settings object and a null entry, so the search for the
    // currency configuration has to pass over both without failing.
    library.variants.push_back(std::make_shared<Modules::Common::KeysSettings>());
    library.variants.push_back(nullptr);
    Modules::Configurations::Managers::ConfigurationsManager configurationsManager(library);
    CurrencyFactory factory(configurationsManager);
    std::shared_ptr<CurrencyModel> model;

    EXPECT_FALSE(factory.TryCreateModel(CurrencyData(CommonKeys::CoinKey, 1.0f), model));
    EXPECT_EQ(model, nullptr);
}

}  // namespace
