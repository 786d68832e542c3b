/*
 * Moves the settings record between memory and the data manager, using one save key for both
 * directions.
 */
#include "game/features/settings/controllers/SettingsDataController.h"

#include "game/core/common/keys/SaveKeys.h"

namespace Settings::Controllers {

using Common::Keys::SaveKeys;

void SettingsDataController::Load() {
    // Replaces the whole record, so unsaved changes are lost.
    data_ = dataManager_.Load(SaveKeys::SETTINGS_DATA_SAVE_KEY, Data::SettingsData());
}

void SettingsDataController::Save() {
    dataManager_.Save(SaveKeys::SETTINGS_DATA_SAVE_KEY, data_);
}

}  // namespace Settings::Controllers
