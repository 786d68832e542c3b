/*
 * Turns the remote store record into cards in one pass. The record and the window are checked
 * first, since no card can be made without both. Then each entry becomes a model, a view and a
 * controller, in that order, and a failed entry is reported and skipped so that the later ones
 * still appear.
 */
#include "game/features/store/controllers/StoreItemsController.h"

#include <memory>
#include <string>

#include "framework/core/di/DIManager.h"
#include "framework/services/ads/AdsManager.h"
#include "game/core/player/managers/PlayerManager.h"
#include "game/features/rewards/managers/RewardsManager.h"
#include "game/features/store/StoreErrors.h"
#include "game/features/store/controllers/StoreItemController.h"
#include "game/features/store/controllers/StoreRemoteController.h"
#include "game/features/store/controllers/StoreWindowController.h"
#include "game/features/store/managers/StoreFactory.h"
#include "game/features/store/view/StoreItemView.h"
#include "game/features/store/windows/StoreWindow.h"

namespace Store::Controllers {

void StoreItemsController::Execute() {
    const Configs::StoreRemoteInfo* remoteInfo = storeRemoteController_.RemoteInfo();
    if (remoteInfo == nullptr) {
        ReportStoreError("the remote defaults hold no StoreRemoteInfo (\"" +
                         std::string(Configs::StoreRemoteInfo::addToRemote.searchName) +
                         "\"); the store is empty");
        return;
    }
    Windows::StoreWindow* window = storeWindowController_.Window();
    if (window == nullptr) {
        ReportStoreError("the windows settings hold no store window; the store is empty");
        return;
    }
    for (std::size_t index = 0; index < remoteInfo->items.size(); ++index) {
        // Must stay a reference into the record: the model keeps a reference to this entry, so a
        // local copy would leave it dangling after the iteration.
        const Configs::StoreItemRemoteInfo& item = remoteInfo->items[index];
        std::shared_ptr<Models::StoreItemModel> model;
        std::string error;
        // The model comes before the view, so an entry that cannot be modelled leaves no blank
        // card in the window. The reported index is the place in the record, counted from 0 and
        // including skipped entries.
        if (!storeFactory_.TryCreateStoreModel(item, model, error)) {
            ReportStoreError("item " + std::to_string(index) + " (\"" + item.label +
                             "\") is left out: " + error);
            continue;
        }
        View::StoreItemView* view = window->CreateStoreItemView();
        if (view == nullptr) {
            ReportStoreError("item " + std::to_string(index) + " (\"" + item.label +
                             "\") is left out: the store window cannot make a card");
            continue;
        }
        // The model and the view are passed by hand because they differ per card; the cast gives
        // the pointer-to-const type that the controller's Dependencies list names.
        diManager_.Instantiate<StoreItemController>(
            std::shared_ptr<const Models::StoreItemModel>(std::move(model)), *view);
    }
}

}  // namespace Store::Controllers
