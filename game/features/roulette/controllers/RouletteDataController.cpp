/*
 * Reads the wheel's record once, in the constructor, and keeps the working copy in data_. Loading
 * and saving share ROULETTE_SAVE_KEY; with different keys, saved changes would not come back.
 */
#include "game/features/roulette/controllers/RouletteDataController.h"

#include "framework/services/data/DataManager.h"
#include "game/core/common/keys/SaveKeys.h"

namespace Roulette::Controllers {

RouletteDataController::RouletteDataController(Modules::Data::Managers::DataManager& dataManager)
    : dataManager_(dataManager),
      data_(dataManager.Load<Data::RouletteData>(Common::Keys::SaveKeys::ROULETTE_SAVE_KEY,
                                                 Data::RouletteData{})) {}

void RouletteDataController::Save() {
    dataManager_.Save(Common::Keys::SaveKeys::ROULETTE_SAVE_KEY, data_);
}

}  // namespace Roulette::Controllers
