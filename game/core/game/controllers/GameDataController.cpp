/*
 * Holds the game record in memory between load and save; changes made through Data() reach the
 * store only when Save runs.
 */
#include "game/core/game/controllers/GameDataController.h"

#include "game/core/common/keys/SaveKeys.h"

namespace Game::Controllers {

using Common::Keys::SaveKeys;

void GameDataController::Initialize() {
    // The fallback record is an argument, so the clock is read even when a stored record is found.
    data_ = dataManager_.Load(SaveKeys::GAME_DATA_SAVE_KEY,
                              Data::GameData(Time::FileTime::FromUtc(clock_.UtcNow())));
}

void GameDataController::Dispose() {
    Save();
}

void GameDataController::Save() {
    dataManager_.Save(SaveKeys::GAME_DATA_SAVE_KEY, data_);
}

}  // namespace Game::Controllers
