#pragma once

#include <memory>

#include "game/features/store/models/StoreItemModel.h"
#include "platform/core/Event.h"
#include "platform/di/Types.h"
#include "platform/engine/Handle.h"

namespace Modules::Ads {
class AdsManager;
}
namespace Player::Controllers {
class PlayerCurrencyController;
}
namespace Player::Managers {
class PlayerManager;
}
namespace Rewards::Managers {
class RewardsManager;
}
namespace Store::View {
class StoreItemView;
}

namespace Store::Controllers {

// One card of the store and its purchases. It fills the card from its item (a
// reward line per reward, the description, the cost or the video sign) and sells
// the item on each press of the card's purchase button, any number of times:
//
// - an item none of whose rewards can apply now (or that has none) is refused with
//   one error line, and nothing is paid, shown or granted;
// - a priced item takes its price from the wallet, truncated to a whole amount (the
//   amount the card shows), and then applies each reward in order; without enough
//   of the currency nothing happens;
// - a video item pays nothing and asks for a rewarded video; each video reported
//   finished applies each reward once, in order. One that is not available, closed
//   early or superseded by a newer request grants nothing; the card stays usable.
//
// No refund is ever paid, whatever a reward reports after the price was taken.
class StoreItemController {
public:
    using Dependencies =
        Platform::DI::Types<Modules::Ads::AdsManager&, const Rewards::Managers::RewardsManager&,
                            std::shared_ptr<const Models::StoreItemModel>, View::StoreItemView&,
                            Player::Managers::PlayerManager&>;

    // Fills the card and listens to its purchase button for as long as both live.
    StoreItemController(Modules::Ads::AdsManager& adsManager,
                        const Rewards::Managers::RewardsManager& rewardsManager,
                        std::shared_ptr<const Models::StoreItemModel> model, View::StoreItemView& view,
                        Player::Managers::PlayerManager& playerManager);
    // Stops listening to the card if it is still there.
    ~StoreItemController();
    StoreItemController(const StoreItemController&) = delete;
    StoreItemController& operator=(const StoreItemController&) = delete;

    const Models::StoreItemModel& Model() const { return *model_; }

private:
    // Whether at least one reward can apply now.
    bool CanGrant() const;
    void GrantRewards();

    void View_OnPurchaseButtonClicked();
    void ShowRewardedVideo_Callback();

    Modules::Ads::AdsManager& adsManager_;
    const Rewards::Managers::RewardsManager& rewardsManager_;
    std::shared_ptr<const Models::StoreItemModel> model_;
    Platform::Handle<View::StoreItemView> view_;
    Player::Controllers::PlayerCurrencyController* playerCurrencyController_ = nullptr;
    Platform::Connection purchaseSubscription_;
    // Expires with the controller, so that a video finishing later grants nothing.
    std::shared_ptr<StoreItemController*> self_;
};

}  // namespace Store::Controllers
