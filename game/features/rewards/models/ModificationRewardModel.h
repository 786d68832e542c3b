#pragma once

#include <memory>
#include <utility>

#include "game/core/modifications/ModificationData.h"
#include "game/core/modifications/ModificationModel.h"
#include "game/features/rewards/models/RewardModel.h"

namespace Rewards::Models {

// A modification (a boost) to apply. It shows no icon and no text. A modification
// model refers to its configured data, so the reward model keeps that data alive.
class ModificationRewardModel : public RewardModel {
public:
    ModificationRewardModel(std::shared_ptr<Modifications::Models::ModificationModel> modification,
                            std::shared_ptr<const Modifications::Configs::ModificationData> modificationData)
        : modificationModel(std::move(modification)), modificationData_(std::move(modificationData)) {}

    std::shared_ptr<Modifications::Models::ModificationModel> modificationModel;

private:
    std::shared_ptr<const Modifications::Configs::ModificationData> modificationData_;
};

}  // namespace Rewards::Models
