/*
 * Fetches the record once; the call's result is dropped because a null pointer already reports
 * absence.
 */
#include "game/features/store/controllers/StoreRemoteController.h"

namespace Store::Controllers {

StoreRemoteController::StoreRemoteController(const Modules::Remote::Managers::RemoteManager& remoteManager) {
    remoteManager.TryFetch(remoteInfo_);
}

}  // namespace Store::Controllers
