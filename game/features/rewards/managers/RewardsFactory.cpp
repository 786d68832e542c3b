/*
 * Builds a reward model from configured data by testing the data's class, asking the currency or
 * modifications factory for the inner model, and wrapping that together with the data. A branch
 * sets the output only when its inner model was made, so the output pointer alone decides the
 * returned value.
 */
#include "game/features/rewards/managers/RewardsFactory.h"

#include "game/core/items/CurrencyFactory.h"
#include "game/core/modifications/ModificationsFactory.h"
#include "game/features/rewards/models/CurrencyRewardModel.h"
#include "game/features/rewards/models/ModificationRewardModel.h"
#include "game/features/rewards/models/ResourceRewardModel.h"

namespace Rewards::Managers {

bool RewardsFactory::TryCreateModel(const Configs::RewardData* data,
                                    std::shared_ptr<Models::RewardModel>& rewardModel) const {
    // Cleared first, so that a model left in the caller's pointer can't be taken for success by
    // the return below.
    rewardModel = nullptr;
    // A null `data` makes every cast here give null, so it needs no test of its own.
    if (const auto* currency = dynamic_cast<const Configs::CurrencyRewardData*>(data)) {
        std::shared_ptr<Items::Currency::Models::CurrencyModel> currencyModel;
        if (currencyFactory_.TryCreateModel(currency->currencyData, currencyModel)) {
            rewardModel = std::make_shared<Models::CurrencyRewardModel>(currencyModel, *currency);
        }
    } else if (const auto* resource = dynamic_cast<const Configs::ResourceRewardData*>(data)) {
        std::shared_ptr<Items::Currency::Models::ResourceModel> resourceModel;
        if (currencyFactory_.TryCreateResourceModel(resource->resourceData, resourceModel)) {
            rewardModel = std::make_shared<Models::ResourceRewardModel>(resourceModel, *resource);
        }
    } else if (const auto* modification = dynamic_cast<const Configs::ModificationRewardData*>(data)) {
        std::shared_ptr<Modifications::Models::ModificationModel> modificationModel;
        if (modificationsFactory_.TryCreateModificationModel(modification->modification.get(),
                                                             modificationModel)) {
            // This data is shared, not copied as in the branches above, because the modification
            // model refers to this very object.
            rewardModel = std::make_shared<Models::ModificationRewardModel>(modificationModel,
                                                                            modification->modification);
        }
    }
    return rewardModel != nullptr;
}

}  // namespace Rewards::Managers
