/*
 * Converts the stored file time to a UTC moment at start and writes a new one at exit;
 * GameDataController must have loaded its record before Initialize runs here.
 */
#include "game/core/game/controllers/GameTimeController.h"

namespace Game::Controllers {

using Time::FileTime;

void GameTimeController::Initialize() {
    // A stored 0 is in range and reads as 1601-01-01; -1 is refused and gives the current moment.
    if (!FileTime::TryToUtc(gameDataController_.Data().lastExit, lastExit_)) {
        lastExit_ = clock_.UtcNow();
    }
}

void GameTimeController::Dispose() {
    SaveExitMoment();
}

void GameTimeController::SaveExitMoment() {
    gameDataController_.Data().lastExit = FileTime::FromUtc(clock_.UtcNow());
    gameDataController_.Save();
}

}  // namespace Game::Controllers
