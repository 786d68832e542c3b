#pragma once

#include <functional>
#include <memory>
#include <string>

#include "game/features/tasks/models/TaskState.h"

namespace Rewards::Managers {
class RewardsFactory;
class RewardsManager;
}  // namespace Rewards::Managers
namespace Rewards::Models {
class RewardModel;
}
namespace Tasks::Configs {
class TaskRemoteInfo;
}
namespace Tasks::Data {
class TaskData;
}

namespace Tasks::Controllers {

// The base of the task rows: the claim that all of them share. A claim is taken only
// while the row is Done; it grants the task's reward and marks the task claimed (and
// saves) only when the reward applied. A task without a reward is simply marked
// claimed; one whose reward cannot be modelled or applied is refused with one error
// line and stays Done.
class TaskController {
public:
    virtual ~TaskController() = default;
    TaskController(const TaskController&) = delete;
    TaskController& operator=(const TaskController&) = delete;

    // The state the row shows now.
    virtual Models::TaskState State() const = 0;

protected:
    TaskController(const Rewards::Managers::RewardsFactory& rewardsFactory,
                   const Rewards::Managers::RewardsManager& rewardsManager,
                   const Configs::TaskRemoteInfo& info);

    // The claim (see the class comment); `save` stores the record after a claim.
    void Claim(Data::TaskData& data, const std::function<void()>& save);
    // Shows the row's state again; called after every change.
    virtual void UpdateView() = 0;

private:
    const Rewards::Managers::RewardsManager& rewardsManager_;
    std::shared_ptr<Rewards::Models::RewardModel> rewardModel_;
    std::string label_;
    std::string rewardError_;  // why the task's reward cannot be granted; empty when it can or has none
};

}  // namespace Tasks::Controllers
