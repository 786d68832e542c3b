/*
 * Runs one spin at a time, from the button's click to the saved count. isSpinned_ is the lock: a
 * click sets it, and CompleteSpin, a start that fails or a video request that ends unfinished
 * clears it. No method waits; window signals and callbacks drive the next step. Spin starts the
 * turn, Window_OnSpinEnded awards the prize and hands the window two callbacks, and the second of
 * them completes the spin.
 */
#include "game/features/roulette/controllers/RouletteSpinEventController.h"

#include <string>

#include "framework/services/ads/AdsManager.h"
#include "game/features/roulette/controllers/RouletteDataController.h"
#include "game/features/roulette/controllers/RouletteItemController.h"
#include "game/features/roulette/controllers/RouletteItemsController.h"
#include "game/features/roulette/controllers/RouletteRemoteController.h"
#include "game/features/roulette/controllers/RouletteWindowController.h"
#include "game/features/roulette/windows/RouletteWindow.h"
#include "platform/engine/Log.h"

namespace Roulette::Controllers {
namespace {

// Runs `step` on the controller behind `self` while it lives.
template <class Step>
auto WhileAlive(const std::shared_ptr<RouletteSpinEventController*>& self, Step step) {
    // The callback keeps only a weak pointer, so it does not prolong self_; once the controller is
    // gone, lock() gives null and the step is skipped. The shared object is itself a pointer,
    // hence the two dereferences.
    return [self = std::weak_ptr<RouletteSpinEventController*>(self), step](auto&&... arguments) {
        if (const auto alive = self.lock()) {
            step(**alive, arguments...);
        }
    };
}

}  // namespace

RouletteSpinEventController::RouletteSpinEventController(
    RouletteDataController& rouletteDataController, RouletteWindowController& rouletteWindowController,
    RouletteItemsController& rouletteItemsController,
    const RouletteRemoteController& rouletteRemoteController, Modules::Ads::AdsManager& adsManager)
    : rouletteDataController_(rouletteDataController),
      rouletteWindowController_(rouletteWindowController),
      rouletteItemsController_(rouletteItemsController),
      rouletteRemoteController_(rouletteRemoteController),
      adsManager_(adsManager),
      self_(std::make_shared<RouletteSpinEventController*>(this)) {}

void RouletteSpinEventController::Initialize() {
    Windows::RouletteWindow* window = rouletteWindowController_.Window();
    if (window != nullptr) {
        spinButtonHandler_ = window->OnSpinButtonClicked().Connect([this] { Window_OnSpinButtonClicked(); });
        spinEndedHandler_ = window->OnSpinEnded().Connect([this] { Window_OnSpinEnded(); });
    }
    // The handlers above are connected even when the set-up is broken; isBroken_ is what makes the
    // click handler return early.
    const std::string problem = rouletteItemsController_.SetUpProblem();
    isBroken_ = !problem.empty();
    if (isBroken_) {
        Platform::ReportError("Roulette", problem + "; the wheel does not spin");
        if (window != nullptr) {
            window->EnableSpinText(false);
        }
    }
    UpdateSpinButton();
}

void RouletteSpinEventController::Dispose() {
    spinButtonHandler_.Disconnect();
    spinEndedHandler_.Disconnect();
}

std::int32_t RouletteSpinEventController::SpinCount() const {
    return rouletteDataController_.Data().spinCount;
}

void RouletteSpinEventController::SetSpinCount(std::int32_t count) {
    rouletteDataController_.Data().spinCount = count;
    rouletteDataController_.Save();
}

// Without a record each spin is free. With a threshold of 3, saved counts 0, 1 and 2 spin freely,
// and 3 or more needs a video.
bool RouletteSpinEventController::IsRewardedSpin() const {
    const Configs::RouletteRemoteInfo* remote = rouletteRemoteController_.RemoteInfo();
    return remote != nullptr && SpinCount() >= remote->spinCountToSetRewarded;
}

void RouletteSpinEventController::UpdateSpinButton() {
    if (Windows::RouletteWindow* window = rouletteWindowController_.Window()) {
        window->EnableAdsImage(IsRewardedSpin());
    }
}

void RouletteSpinEventController::Window_OnSpinButtonClicked() {
    if (isBroken_ || isSpinned_) {
        return;
    }
    // Set before the video is requested, so that clicks made while it is pending are dropped.
    isSpinned_ = true;
    if (!IsRewardedSpin()) {
        Spin();
        return;
    }
    // Numbers start at 1, which keeps 0 free to mean that no request is awaited.
    const std::uint64_t request = ++requestsMade_;
    pendingRequest_ = request;
    const std::shared_ptr<Modules::Ads::RewardedListener> listener = adsManager_.ShowRewardedVideo();
    listener->SetRewardVideoFinishCallback(WhileAlive(
        self_, [request](RouletteSpinEventController& self) { self.RewardedVideo_OnFinished(request); }));
    listener->SetRewardVideoEndCallback(WhileAlive(
        self_, [request](RouletteSpinEventController& self, Modules::Ads::RewardedOutcome outcome) {
            self.RewardedVideo_OnEnded(request, outcome);
        }));
}

void RouletteSpinEventController::RewardedVideo_OnFinished(std::uint64_t request) {
    // Only the request a spin waits for starts it, and only once.
    if (request != pendingRequest_) {
        return;
    }
    // Cleared before the spin, so that the end callback of the same video no longer matches:
    // request 4 against 0 returns early and leaves isSpinned_ set while the wheel turns.
    pendingRequest_ = 0;
    Spin();
}

void RouletteSpinEventController::RewardedVideo_OnEnded(std::uint64_t request,
                                                        Modules::Ads::RewardedOutcome /*outcome*/) {
    // A finished video has started its spin already and is no longer waited for.
    if (request != pendingRequest_) {
        return;
    }
    pendingRequest_ = 0;
    isSpinned_ = false;
}

void RouletteSpinEventController::Spin() {
    Windows::RouletteWindow* window = rouletteWindowController_.Window();
    const int index = rouletteItemsController_.GetRandomIndex();
    // A negative index means no slot was drawn; the lock is released for the next click.
    if (window == nullptr || index < 0) {
        isSpinned_ = false;
        return;
    }
    window->SpinTo(index);
    window->EnableSpinText(false);
}

void RouletteSpinEventController::Window_OnSpinEnded() {
    Windows::RouletteWindow* window = rouletteWindowController_.Window();
    if (!isSpinned_ || window == nullptr) {
        return;
    }
    if (RouletteItemController* selected = rouletteItemsController_.SelectedController()) {
        selected->Select();
    }
    // The prize is awarded above, before the first callback replaces the prizes; the second
    // callback ends the spin and releases the lock.
    window->SpinUpdate(
        SPIN_UPDATE_DELAY,
        WhileAlive(self_,
                   [](RouletteSpinEventController& self) { self.rouletteItemsController_.Reinitialize(); }),
        WhileAlive(self_, [](RouletteSpinEventController& self) { self.CompleteSpin(); }));
}

void RouletteSpinEventController::CompleteSpin() {
    isSpinned_ = false;
    SetSpinCount(SpinCount() + 1);
    const Configs::RouletteRemoteInfo* remote = rouletteRemoteController_.RemoteInfo();
    // The count already includes this spin: with a setting of 3 and a count going from 5 to 6, 6 %
    // 3 is 0 and the ad is requested. A setting of 0 turns these ads off and must be tested first,
    // or the modulo would divide by zero.
    if (remote != nullptr && remote->spinCountToShowInterstitial != 0 &&
        SpinCount() % remote->spinCountToShowInterstitial == 0) {
        adsManager_.ShowInterstitial();
    }
    if (Windows::RouletteWindow* window = rouletteWindowController_.Window()) {
        window->EnableSpinText(true);
    }
    UpdateSpinButton();
}

}  // namespace Roulette::Controllers
