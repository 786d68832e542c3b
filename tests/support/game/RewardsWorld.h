/*
 * Wires a rewards manager to an in-memory player, so a test can hand out rewards and then look at
 * the wallet. Currency and resource controllers work through the player manager, while the
 * modification controller goes through the modifications manager and its boost controller. The
 * free functions at the end build the reward data that tests feed in. Members refer to one another
 * by pointer or reference, so their declaration order is also the order of their dependencies.
 */
#pragma once

#include <memory>
#include <vector>

#include "framework/core/signals/SignalsManager.h"
#include "game/core/modifications/BoostModificationController.h"
#include "game/core/modifications/ModificationsFactory.h"
#include "game/core/modifications/ModificationsManager.h"
#include "game/core/player/managers/PlayerManager.h"
#include "game/features/rewards/configs/RewardData.h"
#include "game/features/rewards/controllers/CurrencyRewardController.h"
#include "game/features/rewards/controllers/ModificationRewardController.h"
#include "game/features/rewards/controllers/ResourceRewardController.h"
#include "game/features/rewards/managers/RewardsFactory.h"
#include "game/features/rewards/managers/RewardsManager.h"
#include "platform/di/SignalBus.h"
#include "support/game/PlayerWorld.h"

namespace Support::Game {

// A started wallet (see PlayerWorld: 0 coins, 0 experience, 5 of 10 energy) behind
// the player facade, and the rewards over it as the rewards container makes them:
// the three controllers in binding order, the factory and the manager.
struct RewardsWorld {
    explicit RewardsWorld(Player::Configs::PlayerRemoteInfo remoteInfo = SomePlayerRemote())
        : player(std::move(remoteInfo)) {
        // PlayerWorld leaves the wallet's start-up step to its user. It runs here, in the
        // constructor body, when the player manager and the controllers already exist.
        player.wallet->Execute();
    }

    PlayerWorld player;
    // Gets a raw pointer to the wallet that player owns, so player has to be declared first; it is
    // then also destroyed last.
    Player::Managers::PlayerManager playerManager{{player.wallet.get()}};
    Platform::DI::SignalBus bus;
    Modules::Signals::SignalsManager signals{bus};
    // Declares BoostSignal.
    Modifications::Controllers::BoostModificationController boostController{signals};
    Modifications::Managers::ModificationsFactory modificationsFactory;
    Modifications::Managers::ModificationsManager modificationsManager{{&boostController}};
    Rewards::Controllers::CurrencyRewardController currencyController{playerManager};
    Rewards::Controllers::ResourceRewardController resourceController{playerManager};
    Rewards::Controllers::ModificationRewardController modificationController{modificationsManager};
    Rewards::Managers::RewardsFactory factory{player.currencyFactory, modificationsFactory};
    // Holds addresses of the controllers above, which ties the manager to this object's own
    // members.
    Rewards::Managers::RewardsManager manager{
        {&currencyController, &resourceController, &modificationController}};
};

// Configured rewards, for tests.
inline std::shared_ptr<Rewards::Configs::CurrencyRewardData> CurrencyReward(Modules::Common::Key key,
                                                                            float value) {
    auto data = std::make_shared<Rewards::Configs::CurrencyRewardData>();
    // For example, key {0, 0} with value 50 describes 50 coins under the default currency
    // configuration.
    data->currencyData = {key, value};
    return data;
}

inline std::shared_ptr<Rewards::Configs::ResourceRewardData> ResourceReward(
    Rewards::Configs::ResourceRewardType type, Modules::Common::Key key,
    Modules::Common::Resource<float> amount) {
    auto data = std::make_shared<Rewards::Configs::ResourceRewardData>();
    data->type = type;
    // Unlike a currency reward, the amount is a pair of floats, such as {5, 10}, and type is
    // stored beside it.
    data->resourceData = {key, amount};
    return data;
}

inline std::shared_ptr<Rewards::Configs::ModificationRewardData> BoostReward(
    std::vector<Items::Currency::Data::CurrencyData> amounts) {
    auto boost = std::make_shared<Modifications::Configs::BoostModificationData>();
    // The amounts belong to the boost, which is nested in the reward data and kept alive by it.
    boost->currencyData = std::move(amounts);
    auto data = std::make_shared<Rewards::Configs::ModificationRewardData>();
    data->modification = std::move(boost);
    return data;
}

}  // namespace Support::Game
