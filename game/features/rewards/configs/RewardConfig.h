#pragma once

namespace Rewards::Configs {

// The display configuration of a reward; rewards have none yet.
class RewardConfig {};

}  // namespace Rewards::Configs
