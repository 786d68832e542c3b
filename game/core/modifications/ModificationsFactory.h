#pragma once

#include <memory>

#include "game/core/modifications/ModificationData.h"
#include "game/core/modifications/ModificationModel.h"

namespace Modifications::Managers {

// Turns configured modifications into live models.
class ModificationsFactory {
public:
    // A boost model referring to `data` when it is a boost (or derives from one); false
    // and null for another kind or no data. `data` must outlive the model.
    bool TryCreateModificationModel(const Configs::ModificationData* data,
                                    std::shared_ptr<Models::ModificationModel>& model) const;
};

}  // namespace Modifications::Managers
