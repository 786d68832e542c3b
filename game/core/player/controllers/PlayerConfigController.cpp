/*
 * Keeps the player's settings asset for later readers, storing the pointer only when the lookup
 * succeeds.
 */
#include "game/core/player/controllers/PlayerConfigController.h"

namespace Player::Controllers {

void PlayerConfigController::Execute() {
    const Configs::PlayerConfigurationSO* found = nullptr;
    if (configurationsManager_.TryGetConfiguration(found)) {
        config_ = found;
    }
}

}  // namespace Player::Controllers
