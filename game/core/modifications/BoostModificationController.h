#pragma once

#include "framework/core/signals/SignalsManager.h"
#include "game/core/modifications/BoostModificationModel.h"
#include "game/core/modifications/ModificationAttribute.h"
#include "game/core/modifications/ModificationController.h"
#include "platform/di/Types.h"

namespace Modifications::Controllers {

// Applies boosts by firing BoostSignal with the boost's amounts. It declares the signal
// when it is made, so the signal exists from the container's start.
class BoostModificationController : public ModificationController {
public:
    using Dependencies = Platform::DI::Types<Modules::Signals::SignalsManager&>;

    static inline const Attributes::ModificationAttribute modification{
        typeid(Models::BoostModificationModel)};

    // Declares BoostSignal; throws the bus's error when it is declared already.
    explicit BoostModificationController(Modules::Signals::SignalsManager& signalsManager);

    // Fires BoostSignal over the boost's own amounts when the model is a boost; true
    // whatever the model.
    bool TryApply(const Models::ModificationModel& modificationModel) override;

    const Attributes::ModificationAttribute* Attribute() const override { return &modification; }

private:
    Modules::Signals::SignalsManager& signalsManager_;
};

}  // namespace Modifications::Controllers
