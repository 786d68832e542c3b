#pragma once

#include "game/core/modifications/ModificationAttribute.h"
#include "game/core/modifications/ModificationModel.h"

namespace Modifications::Controllers {

// Applies the modification models of one class.
class ModificationController {
public:
    virtual ~ModificationController() = default;

    // Applies `modificationModel`; true when it was applied.
    virtual bool TryApply(const Models::ModificationModel& modificationModel) = 0;

    // The marker of the controller's class, naming the model class it applies; null for
    // a class without one, which is never chosen.
    virtual const Attributes::ModificationAttribute* Attribute() const { return nullptr; }

protected:
    ModificationController() = default;
    ModificationController(const ModificationController&) = default;
    ModificationController& operator=(const ModificationController&) = default;
};

}  // namespace Modifications::Controllers
