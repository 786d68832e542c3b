#pragma once

#include <utility>
#include <vector>

#include "game/core/modifications/ModificationController.h"
#include "game/core/modifications/ModificationModel.h"
#include "platform/di/Types.h"

namespace Modifications::Managers {

// Applies modification models through the controllers the container gave it.
class ModificationsManager {
public:
    using Dependencies = Platform::DI::Types<std::vector<Controllers::ModificationController*>>;

    explicit ModificationsManager(std::vector<Controllers::ModificationController*> controllers)
        : controllers_(std::move(controllers)) {}

    // Applies `model` through the first controller, in list order, whose marker names
    // exactly the model's class (a model of a derived class finds none), giving its
    // result; false when no controller matches.
    bool TryApply(const Models::ModificationModel& model) const;

private:
    std::vector<Controllers::ModificationController*> controllers_;  // the container owns them
};

}  // namespace Modifications::Managers
