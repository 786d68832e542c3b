/*
 * Sets up the reward classes in a child container and lets the root hand out the factory and the
 * manager from there. The controllers are bound in the child alone, and code using the root
 * reaches them through the manager.
 */
#include "game/features/rewards/installers/RewardsInstaller.h"

#include "game/features/rewards/controllers/CurrencyRewardController.h"
#include "game/features/rewards/controllers/ModificationRewardController.h"
#include "game/features/rewards/controllers/ResourceRewardController.h"
#include "game/features/rewards/controllers/RewardController.h"
#include "game/features/rewards/managers/RewardsFactory.h"
#include "game/features/rewards/managers/RewardsManager.h"
// The container needs the complete class of every constructor dependency.
#include "game/core/items/CurrencyFactory.h"
#include "game/core/modifications/ModificationsFactory.h"
#include "game/core/modifications/ModificationsManager.h"
#include "game/core/player/managers/PlayerManager.h"

namespace Rewards::Installers {

Platform::DI::Container& InstallRewards(Platform::DI::Container& root) {
    Platform::DI::Container& rewards = root.CreateChild("Rewards");
    // These bindings share one base class, and the manager's vector dependency collects them. A
    // new reward kind needs its own line here, or the manager finds no controller for its model.
    rewards.Bind<Controllers::RewardController>().To<Controllers::CurrencyRewardController>().AsSingle();
    rewards.Bind<Controllers::RewardController>().To<Controllers::ResourceRewardController>().AsSingle();
    rewards.Bind<Controllers::RewardController>().To<Controllers::ModificationRewardController>().AsSingle();
    rewards.Bind<Managers::RewardsFactory>().AsSingle();
    rewards.Bind<Managers::RewardsManager>().AsSingle();
    // Resolving from the child gives the root the child's own instances, so both containers share
    // one factory and one manager.
    root.Bind<Managers::RewardsFactory>().FromContainer(rewards).AsSingle();
    root.Bind<Managers::RewardsManager>().FromContainer(rewards).AsSingle();
    return rewards;
}

}  // namespace Rewards::Installers
