/*
 * Fills one store card during construction and afterwards turns presses of its button into
 * purchases. A press must first pass CanGrant and then takes one of two ways: a video item waits
 * for the finish callback, while a priced item pays from the wallet at once. Both ways end in
 * GrantRewards. The shown and the charged price are computed from the same model value by the same
 * conversion, so they have to be changed together.
 */
#include "game/features/store/controllers/StoreItemController.h"

#include <string>

#include "framework/services/ads/AdsManager.h"
#include "game/core/common/keys/CommonKeys.h"
#include "game/core/items/AmountExtensions.h"
#include "game/core/player/controllers/PlayerCurrencyController.h"
#include "game/core/player/managers/PlayerManager.h"
#include "game/features/rewards/managers/RewardsManager.h"
#include "game/features/store/StoreErrors.h"
#include "game/features/store/view/StoreContentView.h"
#include "game/features/store/view/StoreItemView.h"

namespace Store::Controllers {
namespace {

// The inline sprite tag of the coin when the configuration gives none.
constexpr std::string_view COIN_SPRITE_TAG = "<sprite name=coin>";

// The inline sprite of the price's currency; the coin's when it has none.
std::string CostSpriteTag(const Models::StoreItemModel& model,
                          const Player::Controllers::PlayerCurrencyController* wallet) {
    // The price's own tag wins, then the coin's tag from the wallet, then the constant. A null
    // wallet, an unknown coin or an empty coin tag falls through to the next choice.
    if (!model.currencyModel->config.emojiTag.empty()) {
        return model.currencyModel->config.emojiTag;
    }
    Player::Controllers::PlayerCurrencyController::CurrencyModelPtr coin;
    if (wallet != nullptr && wallet->TryGetCurrency(Common::Keys::CommonKeys::CoinKey, coin) &&
        !coin->config.emojiTag.empty()) {
        return coin->config.emojiTag;
    }
    return std::string(COIN_SPRITE_TAG);
}

}  // namespace

StoreItemController::StoreItemController(Modules::Ads::AdsManager& adsManager,
                                         const Rewards::Managers::RewardsManager& rewardsManager,
                                         std::shared_ptr<const Models::StoreItemModel> model,
                                         View::StoreItemView& view,
                                         Player::Managers::PlayerManager& playerManager)
    : adsManager_(adsManager),
      rewardsManager_(rewardsManager),
      model_(std::move(model)),
      view_(view.GetHandle<View::StoreItemView>()),
      self_(std::make_shared<StoreItemController*>(this)) {
    // Has to run before SetCostText below, which hands this pointer to CostSpriteTag. With a null
    // pointer the card is still filled and video items still work, but a press on a priced item
    // ends without a sale.
    playerManager.TryGetController(playerCurrencyController_);
    for (const auto& reward : model_->rewardModels) {
        // A card without a line template or layout gives null here; the reward then has no line on
        // the card but is still granted on purchase.
        if (View::StoreContentView* line = view.CreateStoreContentView()) {
            line->SetAmountText(reward->Description());
            line->SetIconImage(reward->Icon());
        }
    }
    const Configs::StoreItemRemoteInfo& info = model_->remoteInfo;
    view.EnableAdsIcon(info.isAds);
    view.SetDescriptionText(info.label);
    if (!info.isAds) {
        // The card shows what the purchase charges: the whole amount.
        view.SetCostText(Items::Currency::AmountExtensions::ToWholeCurrency(model_->currencyModel->Value()),
                         CostSpriteTag(*model_, playerCurrencyController_));
    }
    purchaseSubscription_ =
        view.OnPurchaseButtonClicked().Connect([this] { View_OnPurchaseButtonClicked(); });
}

StoreItemController::~StoreItemController() = default;

bool StoreItemController::CanGrant() const {
    for (const auto& reward : model_->rewardModels) {
        if (rewardsManager_.CanApply(*reward)) {
            return true;
        }
    }
    return false;
}

void StoreItemController::GrantRewards() {
    // A reward that fails to apply does not stop the ones after it. With two rewards of which the
    // second alone can apply, CanGrant lets the purchase through, the whole price is taken and the
    // second reward is granted.
    for (const auto& reward : model_->rewardModels) {
        rewardsManager_.TryApply(*reward);
    }
}

void StoreItemController::View_OnPurchaseButtonClicked() {
    const Configs::StoreItemRemoteInfo& info = model_->remoteInfo;
    // Tested before the two ways part, so that a player neither watches a video nor pays when
    // nothing could be granted.
    if (!CanGrant()) {
        ReportStoreError("\"" + info.label + "\" is not sold: none of its rewards can be granted now");
        return;
    }
    if (info.isAds) {
        const std::shared_ptr<Modules::Ads::RewardedListener> listener = adsManager_.ShowRewardedVideo();
        // The video can finish after this controller is gone, so the callback locks a weak pointer
        // instead of capturing `this`, which would dangle.
        listener->SetRewardVideoFinishCallback([self = std::weak_ptr<StoreItemController*>(self_)] {
            if (const auto alive = self.lock()) {
                (*alive)->ShowRewardedVideo_Callback();
            }
        });
        return;
    }
    if (playerCurrencyController_ == nullptr) {
        return;
    }
    const std::int32_t price =
        Items::Currency::AmountExtensions::ToWholeCurrency(model_->currencyModel->Value());
    // The price is taken first and its success decides the grant; a price of 9.99 is charged as 9,
    // as on the card.
    if (playerCurrencyController_->TryRemoveCurrency(model_->currencyModel->Key(), price)) {
        GrantRewards();
    }
}

void StoreItemController::ShowRewardedVideo_Callback() {
    GrantRewards();
}

}  // namespace Store::Controllers
