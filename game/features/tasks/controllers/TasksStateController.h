#pragma once

#include "framework/ui/states/IStatable.h"
#include "game/features/common/controllers/ScreenStateController.h"
#include "platform/di/Types.h"

namespace Tasks::Controllers {

// The tasks screen's application state.
class TasksStateController final : public Common::Controllers::ScreenStateController<"TasksStateController"> {
public:
    using Interfaces = Platform::DI::Types<Modules::States::IStatable>;
};

}  // namespace Tasks::Controllers
