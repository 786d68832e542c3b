/*
 * Builds a store item's model from its remote entry, or explains why it cannot. Rewards are
 * checked in order before the price, and the first failure ends the work, so `error` names one
 * cause even when an entry has several.
 */
#include "game/features/store/managers/StoreFactory.h"

#include <vector>

#include "game/core/items/CurrencyFactory.h"
#include "game/features/rewards/managers/RewardsFactory.h"

namespace Store::Managers {
namespace {

// A key with id 1 and value 2 reads "(1, 2)".
std::string KeyText(const Modules::Common::Key& key) {
    return "(" + std::to_string(key.id) + ", " + std::to_string(key.value) + ")";
}

}  // namespace

bool StoreFactory::TryCreateStoreModel(const Configs::StoreItemRemoteInfo& info,
                                       std::shared_ptr<Models::StoreItemModel>& storeItemModel,
                                       std::string& error) const {
    // Both outputs are reset first, so every early return below leaves the model null and no text
    // from an earlier call remains.
    storeItemModel = nullptr;
    error.clear();
    std::vector<std::shared_ptr<Rewards::Models::RewardModel>> rewardModels;
    for (std::size_t index = 0; index < info.rewards.size(); ++index) {
        const Rewards::Configs::RewardEntry& entry = info.rewards[index];
        std::shared_ptr<Rewards::Models::RewardModel> rewardModel;
        if (!rewardsFactory_.TryCreateModel(entry.data.get(), rewardModel)) {
            // The most specific cause goes first: an entry that has a read error and also null
            // data reports the read error, not "it is null".
            const std::string reason = !entry.readError.empty() ? entry.readError
                                       : entry.data == nullptr
                                           ? "it is null"
                                           : "its currency, resource or modification is not configured";
            error = "reward " + std::to_string(index) + " cannot be granted: " + reason;
            return false;
        }
        rewardModels.push_back(std::move(rewardModel));
    }
    // Written as a negated comparison so that NaN is refused too: NaN >= 0 is false, whereas a
    // plain `value < 0` test would let it through. A price of exactly 0 passes.
    if (!(info.currency.value >= 0.0f)) {
        // A negative price would pay the player for buying.
        error = "the price must be 0 or more, not " + std::to_string(info.currency.value);
        return false;
    }
    std::shared_ptr<Items::Currency::Models::CurrencyModel> priceModel;
    if (!currencyFactory_.TryCreateModel(info.currency, priceModel)) {
        error = "the price's currency " + KeyText(info.currency.key) + " has no currency configuration";
        return false;
    }
    storeItemModel = std::make_shared<Models::StoreItemModel>(priceModel, std::move(rewardModels), info);
    return true;
}

}  // namespace Store::Managers
