#pragma once

#include <memory>
#include <utility>

#include "game/core/modifications/ModificationModel.h"
#include "game/features/rewards/models/RewardModel.h"

namespace Rewards::Models {

// A modification (a boost) to apply. It shows no icon and no text.
class ModificationRewardModel : public RewardModel {
public:
    explicit ModificationRewardModel(
        std::shared_ptr<Modifications::Models::ModificationModel> modificationModel)
        : modificationModel(std::move(modificationModel)) {}

    std::shared_ptr<Modifications::Models::ModificationModel> modificationModel;
};

}  // namespace Rewards::Models
