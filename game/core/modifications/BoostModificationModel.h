#pragma once

#include "game/core/modifications/ModificationData.h"
#include "game/core/modifications/ModificationModel.h"

namespace Modifications::Models {

// A live boost. It refers to its configured data, which must outlive it (configured
// data lives in the remote records, for the whole run).
class BoostModificationModel : public ModificationModel {
public:
    explicit BoostModificationModel(const Configs::BoostModificationData& boost) : data(boost) {}

    const Configs::BoostModificationData& data;
};

}  // namespace Modifications::Models
