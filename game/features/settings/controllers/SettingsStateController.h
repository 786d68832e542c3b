#pragma once

#include "framework/ui/states/IStatable.h"
#include "game/features/common/controllers/ScreenStateController.h"
#include "platform/di/Types.h"

namespace Settings::Controllers {

// The settings screen's application state.
class SettingsStateController final
    : public Common::Controllers::ScreenStateController<"SettingsStateController"> {
public:
    using Interfaces = Platform::DI::Types<Modules::States::IStatable>;
};

}  // namespace Settings::Controllers
