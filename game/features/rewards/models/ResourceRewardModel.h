#pragma once

#include <memory>
#include <string>
#include <utility>

#include "game/core/items/ResourceModel.h"
#include "game/features/rewards/configs/RewardData.h"
#include "game/features/rewards/models/RewardModel.h"

namespace Rewards::Models {

// A refill or an enlargement of a resource. `resourceModel` is a model of the
// reward's own amount (not the wallet's balance), with the resource's configuration.
class ResourceRewardModel : public RewardModel {
public:
    // The text of every reward that is not an enlargement.
    static constexpr std::string_view FULL_TEXT = "100%";

    ResourceRewardModel(std::shared_ptr<Items::Currency::Models::ResourceModel> amount,
                        Configs::ResourceRewardData data)
        : resourceModel(std::move(amount)), resourceRewardData(std::move(data)) {}

    // The resource's icon.
    std::string Icon() const override;
    // For an enlargement, "+" and the amount the cap grows by (the amount's `max`, in
    // the general number format): "+5". For every other type FULL_TEXT.
    std::string Description() const override;

    std::shared_ptr<Items::Currency::Models::ResourceModel> resourceModel;
    Configs::ResourceRewardData resourceRewardData;
};

}  // namespace Rewards::Models
