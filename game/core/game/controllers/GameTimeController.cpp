#include "game/core/game/controllers/GameTimeController.h"

namespace Game::Controllers {

using Time::FileTime;

void GameTimeController::Initialize() {
    if (!FileTime::TryToUtc(gameDataController_.Data().lastExit, lastExit_)) {
        lastExit_ = FileTime::UtcNow();
    }
}

void GameTimeController::Dispose() {
    gameDataController_.Data().lastExit = FileTime::FromUtc(FileTime::UtcNow());
    gameDataController_.Save();
}

}  // namespace Game::Controllers
