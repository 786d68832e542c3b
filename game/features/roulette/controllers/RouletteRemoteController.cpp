/*
 * Asks for the wheel's record once, in the constructor; a failed fetch leaves the pointer null, so
 * users must test it first.
 */
#include "game/features/roulette/controllers/RouletteRemoteController.h"

#include "framework/services/remote/RemoteManager.h"

namespace Roulette::Controllers {

RouletteRemoteController::RouletteRemoteController(
    const Modules::Remote::Managers::RemoteManager& remoteManager) {
    const Configs::RouletteRemoteInfo* found = nullptr;
    if (remoteManager.TryFetch(found)) {
        remoteInfo_ = found;
    }
}

}  // namespace Roulette::Controllers
