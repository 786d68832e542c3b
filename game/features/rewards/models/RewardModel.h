#pragma once

#include <string>

#include "game/features/common/interfaces/IInformative.h"

namespace Rewards::Models {

// A live reward, made from its configured data by RewardsFactory and applied by
// RewardsManager, which picks the applier by the model's exact class. A model
// shows nothing unless its class says what (an empty icon and text).
class RewardModel : public Common::Interfaces::IInformative {
public:
    std::string Icon() const override { return {}; }
    std::string Description() const override { return {}; }

protected:
    RewardModel() = default;
    RewardModel(const RewardModel&) = default;
    RewardModel& operator=(const RewardModel&) = default;
};

}  // namespace Rewards::Models
