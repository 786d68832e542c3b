#include "game/features/rewards/models/ResourceRewardModel.h"

#include "game/features/mining/view/AmountTexts.h"

namespace Rewards::Models {

std::string ResourceRewardModel::Icon() const {
    return resourceModel->config.icon;
}

std::string ResourceRewardModel::Description() const {
    if (resourceRewardData.type == Configs::ResourceRewardType::Expand) {
        // The text says what the enlargement applies: the cap grows by `max`.
        return "+" + Mining::View::AmountTexts::General(resourceModel->data.amount.max);
    }
    return std::string(FULL_TEXT);
}

}  // namespace Rewards::Models
