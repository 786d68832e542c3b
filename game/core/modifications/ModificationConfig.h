#pragma once

namespace Modifications::Configs {

// The display configuration of a modification; modifications have none yet.
class ModificationConfig {};

}  // namespace Modifications::Configs
