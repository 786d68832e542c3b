#pragma once

#include "framework/core/architecture/IPublishable.h"
#include "game/core/game/controllers/GameDataController.h"
#include "game/core/game/time/FileTime.h"
#include "game/core/game/time/GameClock.h"
#include "platform/di/Hooks.h"
#include "platform/di/Types.h"

namespace Game::Controllers {

// When the game was last left: read from the game record at start-up, stored as the
// current moment when the game is torn down. Moments are in UTC whatever the device's
// time zone.
class GameTimeController : public Platform::DI::IInitializable,
                           public Platform::DI::IDisposable,
                           public Modules::Architecture::Managers::IPublishable {
public:
    using Interfaces = Platform::DI::Types<Platform::DI::IInitializable, Platform::DI::IDisposable,
                                           Modules::Architecture::Managers::IPublishable>;
    using Dependencies = Platform::DI::Types<GameDataController&, const Time::GameClock&>;

    GameTimeController(GameDataController& gameDataController, const Time::GameClock& clock)
        : gameDataController_(gameDataController), clock_(clock) {}

    // Reads LastExit from the loaded record. A stored value that names no date (negative,
    // or past the last date a file time can show) reads as the moment of this start, as
    // on a first start.
    void Initialize() override;
    // Writes the current moment into the record as its last exit and saves the record.
    void Dispose() override;

    // Writes the current moment into the record as its last exit and saves the record
    // now, as the teardown does; LastExit() keeps the value read at start.
    void SaveExitMoment();

    // The moment the game was last left, in UTC.
    Time::UtcTime LastExit() const { return lastExit_; }

private:
    GameDataController& gameDataController_;
    const Time::GameClock& clock_;
    Time::UtcTime lastExit_{};
};

}  // namespace Game::Controllers
