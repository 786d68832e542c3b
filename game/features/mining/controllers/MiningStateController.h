#pragma once

#include "framework/ui/states/IStatable.h"
#include "game/features/common/controllers/ScreenStateController.h"
#include "platform/di/Types.h"

namespace HUD::Controllers {

// The home screen's application state.
class MiningStateController final
    : public Common::Controllers::ScreenStateController<"MiningStateController"> {
public:
    using Interfaces = Platform::DI::Types<Modules::States::IStatable>;
};

}  // namespace HUD::Controllers
