#pragma once

#include "framework/ui/states/IStatable.h"
#include "game/features/common/controllers/ScreenStateController.h"
#include "platform/di/Types.h"

namespace RateUs::Controllers {

// The rate-us dialog's application state.
class RateUsStateController final
    : public Common::Controllers::ScreenStateController<"RateUsStateController"> {
public:
    using Interfaces = Platform::DI::Types<Modules::States::IStatable>;
};

}  // namespace RateUs::Controllers
