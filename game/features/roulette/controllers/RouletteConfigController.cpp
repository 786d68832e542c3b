/*
 * Looks up the wheel's settings asset during initialisation, through a local pointer so that a
 * failed lookup leaves config_ as it was.
 */
#include "game/features/roulette/controllers/RouletteConfigController.h"

#include "framework/core/configurations/ConfigurationsManager.h"

namespace Roulette::Controllers {

void RouletteConfigController::Initialize() {
    const Configs::RouletteConfigurationSO* found = nullptr;
    if (configurationsManager_.TryGetConfiguration(found)) {
        config_ = found;
    }
}

}  // namespace Roulette::Controllers
