/*
 * Asks the remote manager once, at construction, to fill a pointer that already starts as null.
 */
#include "game/core/player/controllers/PlayerRemoteController.h"

namespace Player::Controllers {

PlayerRemoteController::PlayerRemoteController(const Modules::Remote::Managers::RemoteManager& remoteManager)
    : remoteManager_(remoteManager) {
    remoteManager_.TryFetch(remoteInfo_);
}

}  // namespace Player::Controllers
