/*
 * Turns experience into levels by listening to the wallet's currency event. The wallet saves a
 * changed balance and raises the event; the handler here compares that balance with the remote
 * threshold. It calls back into the wallet while the event is still being raised, which does not
 * loop because ClearCurrency raises nothing.
 */
#include "game/core/player/controllers/PlayerLevelController.h"

#include "game/core/common/keys/CommonKeys.h"

namespace Player::Controllers {

using Common::Keys::CommonKeys;

PlayerLevelController::PlayerLevelController(Modules::Ads::AdsManager& adsManager,
                                             PlayerCurrencyController& playerCurrencyController,
                                             PlayerDataController& playerDataController,
                                             const PlayerRemoteController& playerRemoteController)
    : playerCurrencyController_(playerCurrencyController),
      playerDataController_(playerDataController),
      playerRemoteController_(playerRemoteController),
      adsManager_(adsManager) {}

void PlayerLevelController::Initialize() {
    // The level is read from the record once; afterwards level_ leads and is copied into the
    // record at each level gained.
    level_ = playerDataController_.PlayerData().level;
    subscription_ = playerCurrencyController_.OnCurrencyChanged().Connect(
        [this](const PlayerCurrencyController::CurrencyModelPtr& model) {
            PlayerCurrencyController_OnCurrencyChanged(model);
        });
}

void PlayerLevelController::Dispose() {
    // The handler captures this, so the connection must not outlive the controller.
    subscription_.Disconnect();
}

float PlayerLevelController::ExperienceToIncreaseLevel() const {
    const Configs::PlayerRemoteInfo* remoteInfo = playerRemoteController_.RemoteInfo();
    return remoteInfo == nullptr ? 0.0f : remoteInfo->experienceToIncreaseLevel;
}

void PlayerLevelController::PlayerCurrencyController_OnCurrencyChanged(
    const PlayerCurrencyController::CurrencyModelPtr& model) {
    // Without remote settings there is no threshold to reach.
    if (model->Key() != CommonKeys::ExperienceKey || playerRemoteController_.RemoteInfo() == nullptr) {
        return;
    }
    float progress = model->Value();
    // With a threshold of 100, a balance of 250 gives one level and reports 0 of 100, while a
    // balance of 60 reports 60 of 100.
    if (progress >= ExperienceToIncreaseLevel()) {
        // Clearing comes before the level event, so a handler that adds experience starts a new
        // balance and does not cross the threshold with the old one.
        playerCurrencyController_.ClearCurrency(CommonKeys::ExperienceKey);
        ++level_;
        onLevelChanged_.Raise(level_);
        playerDataController_.PlayerData().level = level_;
        playerDataController_.Save();
        adsManager_.ShowInterstitial();
        // The wallet holds no experience any more, so the new level starts empty.
        progress = 0.0f;
    }
    onProgressChanged_.Raise(progress, ExperienceToIncreaseLevel());
}

}  // namespace Player::Controllers
