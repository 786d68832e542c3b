#pragma once

#include "framework/ui/states/IStatable.h"
#include "game/features/common/controllers/ScreenStateController.h"
#include "platform/di/Types.h"

namespace Store::Controllers {

// The store screen's application state.
class StoreStateController final : public Common::Controllers::ScreenStateController<"StoreStateController"> {
public:
    using Interfaces = Platform::DI::Types<Modules::States::IStatable>;
};

}  // namespace Store::Controllers
