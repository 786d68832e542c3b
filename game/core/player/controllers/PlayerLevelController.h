#pragma once

#include <cstdint>

#include "framework/core/architecture/IPublishable.h"
#include "framework/services/ads/AdsManager.h"
#include "game/core/player/controllers/PlayerCurrencyController.h"
#include "game/core/player/controllers/PlayerDataController.h"
#include "game/core/player/controllers/PlayerRemoteController.h"
#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Types.h"

namespace Player::Controllers {

// The player's level, driven by the experience balance. Whenever experience reaches the
// remote threshold the experience is cleared (all of it, also what lies above the
// threshold), the level goes up by one, the level is saved and an interstitial is asked
// for; after every experience change it reports the progress towards the next level.
class PlayerLevelController : public Platform::DI::IInitializable,
                              public Platform::DI::IDisposable,
                              public Modules::Architecture::Managers::IPublishable {
public:
    using Interfaces = Platform::DI::Types<Platform::DI::IInitializable, Platform::DI::IDisposable,
                                           Modules::Architecture::Managers::IPublishable>;
    using Dependencies = Platform::DI::Types<Modules::Ads::AdsManager&, PlayerCurrencyController&,
                                             PlayerDataController&, const PlayerRemoteController&>;

    PlayerLevelController(Modules::Ads::AdsManager& adsManager,
                          PlayerCurrencyController& playerCurrencyController,
                          PlayerDataController& playerDataController,
                          const PlayerRemoteController& playerRemoteController);

    // Raised with the new level, before it is written to the record.
    Platform::Sink<std::int32_t> OnLevelChanged() { return onLevelChanged_; }
    // Raised after every experience change with the experience value and the experience a
    // level needs.
    Platform::Sink<float, float> OnProgressChanged() { return onProgressChanged_; }

    // Takes the level from the saved record and starts following the wallet's currency
    // changes.
    void Initialize() override;
    // Stops following them.
    void Dispose() override;

    std::int32_t Level() const { return level_; }
    // The experience a level needs, the same for every level, read afresh from the remote
    // settings; 0 without them.
    float ExperienceToIncreaseLevel() const;

private:
    void PlayerCurrencyController_OnCurrencyChanged(const PlayerCurrencyController::CurrencyModelPtr& model);

    Platform::Event<std::int32_t> onLevelChanged_;
    Platform::Event<float, float> onProgressChanged_;
    PlayerCurrencyController& playerCurrencyController_;
    PlayerDataController& playerDataController_;
    const PlayerRemoteController& playerRemoteController_;
    Modules::Ads::AdsManager& adsManager_;
    std::int32_t level_ = 0;
    Platform::Connection subscription_;
};

}  // namespace Player::Controllers
