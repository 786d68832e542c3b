#pragma once

#include "framework/services/data/DataManager.h"
#include "game/core/game/data/GameData.h"
#include "game/core/game/time/GameClock.h"
#include "platform/di/Hooks.h"
#include "platform/di/Types.h"

namespace Game::Controllers {

// Owns the game's own saved record: loads it in the initialise hook, saves it on request
// and in the dispose hook.
class GameDataController : public Platform::DI::IInitializable, public Platform::DI::IDisposable {
public:
    using Interfaces = Platform::DI::Types<Platform::DI::IInitializable, Platform::DI::IDisposable>;
    using Dependencies = Platform::DI::Types<Modules::Data::Managers::DataManager&, const Time::GameClock&>;

    // Loads nothing yet. A new record's last exit is the clock's current moment.
    GameDataController(Modules::Data::Managers::DataManager& dataManager, const Time::GameClock& clock)
        : dataManager_(dataManager), clock_(clock) {}

    // Loads the record stored under "game_data_save_key"; with none stored (or one that
    // cannot be read) a new record whose last exit is now, not saved until the next save.
    void Initialize() override;
    // Saves the record.
    void Dispose() override;

    // Writes the record under "game_data_save_key".
    void Save();

    Data::GameData& Data() { return data_; }
    const Data::GameData& Data() const { return data_; }

private:
    Modules::Data::Managers::DataManager& dataManager_;
    const Time::GameClock& clock_;
    Data::GameData data_;
};

}  // namespace Game::Controllers
