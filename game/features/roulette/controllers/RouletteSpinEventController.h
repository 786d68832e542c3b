#pragma once

#include <cstdint>
#include <memory>

#include "framework/services/ads/RewardedOutcome.h"
#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Types.h"
#include "platform/engine/Handle.h"

namespace Modules::Ads {
class AdsManager;
}
namespace Roulette::Windows {
class RouletteWindow;
}

namespace Roulette::Controllers {

class RouletteDataController;
class RouletteItemsController;
class RouletteRemoteController;
class RouletteWindowController;

// The spin button and the course of a spin: idle -> request (for a rewarded spin,
// waiting for the video) -> turning -> stopped (the prize goes into the wallet) ->
// pause and flip (new prizes while the board is edge-on) -> completion (the count
// saved, maybe an interstitial, the button back) -> idle. A click during any phase
// of a spin is ignored.
//
// Once the saved count has reached the record's rewarded threshold, every spin must
// be paid for with a rewarded video: the spin starts when the video is reported
// finished. A request that ends any other way (not available, failed, closed early,
// expired, superseded by a newer request) clears the spin at once: nothing is spun
// or counted and the next click asks again.
//
// A broken set-up (see RouletteItemsController::SetUpProblem) is reported in one
// error line at the initialise hook; the spin button then stays not interactable.
class RouletteSpinEventController final : public Platform::DI::IInitializable,
                                          public Platform::DI::IDisposable {
public:
    using Interfaces = Platform::DI::Types<Platform::DI::IInitializable, Platform::DI::IDisposable>;
    using Dependencies =
        Platform::DI::Types<RouletteDataController&, RouletteWindowController&, RouletteItemsController&,
                            const RouletteRemoteController&, Modules::Ads::AdsManager&>;

    // Seconds between the wheel's stop and the flip.
    static constexpr float SPIN_UPDATE_DELAY = 2.0f;

    RouletteSpinEventController(RouletteDataController& rouletteDataController,
                                RouletteWindowController& rouletteWindowController,
                                RouletteItemsController& rouletteItemsController,
                                const RouletteRemoteController& rouletteRemoteController,
                                Modules::Ads::AdsManager& adsManager);
    RouletteSpinEventController(const RouletteSpinEventController&) = delete;
    RouletteSpinEventController& operator=(const RouletteSpinEventController&) = delete;

    // Follows the window's spin button and turn, checks the set-up and shows the
    // video sign when the next spin needs a video.
    void Initialize() override;
    // Stops following the window.
    void Dispose() override;

    // Whether a spin is in progress (from the click to the completion).
    bool IsSpinned() const { return isSpinned_; }

private:
    std::int32_t SpinCount() const;
    // Sets the count and saves the record at once.
    void SetSpinCount(std::int32_t count);
    bool IsRewardedSpin() const;

    void UpdateSpinButton();
    void Spin();
    void Window_OnSpinButtonClicked();
    void Window_OnSpinEnded();
    void RewardedVideo_OnFinished(std::uint64_t request);
    void RewardedVideo_OnEnded(std::uint64_t request, Modules::Ads::RewardedOutcome outcome);
    void CompleteSpin();

    RouletteDataController& rouletteDataController_;
    RouletteWindowController& rouletteWindowController_;
    RouletteItemsController& rouletteItemsController_;
    const RouletteRemoteController& rouletteRemoteController_;
    Modules::Ads::AdsManager& adsManager_;
    bool isSpinned_ = false;
    bool isBroken_ = false;
    // The rewarded-video request a spin waits for; 0 when none.
    std::uint64_t pendingRequest_ = 0;
    std::uint64_t requestsMade_ = 0;
    // Expires with the controller, so that late callbacks reach nothing.
    std::shared_ptr<RouletteSpinEventController*> self_;
    Platform::Connection spinButtonHandler_;
    Platform::Connection spinEndedHandler_;
};

}  // namespace Roulette::Controllers
