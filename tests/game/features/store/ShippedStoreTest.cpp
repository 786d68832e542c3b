// The store's items as shipped in the remote defaults.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/core/common/settings/SettingsAssetTypes.h"
#include "framework/services/remote/JsonLibrary.h"
#include "framework/services/remote/RemoteAssetTypes.h"
#include "game/core/CoreRemoteRecords.h"
#include "game/features/dailyrewards/configs/DailyRewardsRemoteRecords.h"
#include "game/features/rewards/models/ModificationRewardModel.h"
#include "game/features/roulette/configs/RouletteAssetTypes.h"
#include "game/features/store/configs/StoreRemoteRecords.h"
#include "game/features/tasks/configs/TasksRemoteRecords.h"
#include "platform/assets/AssetLoader.h"
#include "support/SourceDirectory.h"
#include "support/UIFixture.h"
#include "support/game/StoreWorld.h"

namespace {

using Modules::Remote::Settings::JsonLibrary;
using Store::Configs::StoreRemoteInfo;

// Loads the remote defaults from the assets folder and turns every store item in them into a card,
// so a mistake in the shipped data fails here. The search returns the first store record among the
// defaults, or null if there is none; the pointer leads into the library and is valid only as long
// as that is. The fixture registers the record types, loads the library and supplies the world
// that makes the cards.
const StoreRemoteInfo* ShippedStore(const JsonLibrary& library) {
    for (const auto& entry : library.Defaults) {
        if (const auto* store = entry.As<StoreRemoteInfo>()) {
            return store;
        }
    }
    return nullptr;
}

class ShippedStoreTest : public Support::UITest {
protected:
    // Static because it runs while the fixture's members are still being initialised.
    static Platform::AssetTypes Types() {
        Platform::AssetTypes types;
        Modules::Remote::Settings::RemoteRecordTypes records;
        Game::RegisterCoreRemoteRecords(records);
        Store::Configs::RegisterRemoteRecords(records);
        Roulette::Configs::RegisterRemoteRecords(records);
        DailyRewards::Configs::RegisterRemoteRecords(records);
        Tasks::Configs::RegisterRemoteRecords(records);
        // Has to follow the registrations above: the collected records are moved away here, and
        // anything added to them later would be lost.
        Modules::Remote::Settings::RegisterRemoteAssetTypes(types, std::move(records));
        return types;
    }

    // Must stay declared before the library, whose initialiser loads through it.
    Platform::AssetLoader loader{Testing::SourceDirectory() / "assets", Types()};
    std::shared_ptr<const JsonLibrary> library = loader.Load<JsonLibrary>("remote/JsonLibrary.json");
    Support::Game::StoreWorld world{scene()};
};

TEST_F(ShippedStoreTest, EveryShippedItemMakesACardSomeForCoinsAndSomeForAVideoAndNoneGrantsABoost) {
    const StoreRemoteInfo* store = ShippedStore(*library);
    ASSERT_NE(store, nullptr);
    int priced = 0;
    int videos = 0;
    for (const auto& item : store->items) {
        // Names the item in any failure below, since the same checks run for every item.
        SCOPED_TRACE(item.label);
        Store::Controllers::StoreItemController* card = world.MakeCard(item);
        ASSERT_NE(card, nullptr);
        EXPECT_FALSE(card->Model().rewardModels.empty());
        for (const auto& reward : card->Model().rewardModels) {
            // A boost changes nothing in play, so the store sells none.
            EXPECT_EQ(std::dynamic_pointer_cast<Rewards::Models::ModificationRewardModel>(reward), nullptr);
        }
        (item.isAds ? videos : priced) += 1;
        if (!item.isAds) {
            EXPECT_GE(item.currency.value, 1.0f);
            // The cast to int drops the fraction, so 10.0 comes back equal and passes, while 2.5
            // becomes 2 and fails.
            EXPECT_EQ(item.currency.value, static_cast<float>(static_cast<int>(item.currency.value)))
                << "a price shows and charges whole coins";
        }
    }
    // The lower bounds also keep the test from passing on an empty item list, where the loop would
    // check nothing.
    EXPECT_GE(priced, 2);
    EXPECT_GE(videos, 1);
}

}  // namespace
