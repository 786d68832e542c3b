/*
 * Picks the live model class from the runtime class of the configured data.
 */
#include "game/core/modifications/ModificationsFactory.h"

#include "game/core/modifications/BoostModificationModel.h"

namespace Modifications::Managers {

bool ModificationsFactory::TryCreateModificationModel(
    const Configs::ModificationData* data, std::shared_ptr<Models::ModificationModel>& model) const {
    // A dynamic_cast of null gives null, so absent data fails the same way as an unknown kind.
    if (const auto* boost = dynamic_cast<const Configs::BoostModificationData*>(data)) {
        model = std::make_shared<Models::BoostModificationModel>(*boost);
        return true;
    }
    model = nullptr;
    return false;
}

}  // namespace Modifications::Managers
