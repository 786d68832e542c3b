/*
 * Carries boosts to their listeners over the signal bus: the constructor declares the signal that
 * TryApply later fires.
 */
#include "game/core/modifications/BoostModificationController.h"

#include "game/core/modifications/BoostSignal.h"

namespace Modifications::Controllers {

BoostModificationController::BoostModificationController(Modules::Signals::SignalsManager& signalsManager)
    : signalsManager_(signalsManager) {
    signalsManager_.DeclareSignal<Signals::BoostSignal>();
}

bool BoostModificationController::TryApply(const Models::ModificationModel& modificationModel) {
    if (const auto* boost = dynamic_cast<const Models::BoostModificationModel*>(&modificationModel)) {
        Signals::BoostSignal signal;
        // The span views the configured vector without copying it, so that vector must stay alive
        // and unchanged while listeners read the amounts.
        signal.currencyData = boost->data.currencyData;
        signalsManager_.Fire(signal);
    }
    return true;
}

}  // namespace Modifications::Controllers
