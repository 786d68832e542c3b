/*
 * Routes a modification model to one controller by comparing its type with the type that the
 * controller's attribute gives.
 */
#include "game/core/modifications/ModificationsManager.h"

#include <typeinfo>

namespace Modifications::Managers {

bool ModificationsManager::TryApply(const Models::ModificationModel& model) const {
    for (Controllers::ModificationController* controller : controllers_) {
        const Attributes::ModificationAttribute* attribute = controller->Attribute();
        if (attribute != nullptr && attribute->ModelType() == typeid(model)) {
            // The first match decides: its false is returned without trying later controllers.
            return controller->TryApply(model);
        }
    }
    return false;
}

}  // namespace Modifications::Managers
