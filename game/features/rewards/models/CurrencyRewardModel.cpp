/*
 * Takes the icon from the currency's configuration and the text from the configured amount, not
 * from the currency model.
 */
#include "game/features/rewards/models/CurrencyRewardModel.h"

#include "game/features/mining/view/AmountTexts.h"

namespace Rewards::Models {

std::string CurrencyRewardModel::Icon() const {
    return currencyModel->config.icon;
}

std::string CurrencyRewardModel::Description() const {
    return Mining::View::AmountTexts::General(currencyRewardData.currencyData.value);
}

}  // namespace Rewards::Models
