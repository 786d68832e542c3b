/*
 * Builds the dialog's child container and binds its three controllers there.
 */
#include "game/features/rate_us/installers/RateUsInstaller.h"

#include "framework/core/di/DIExtensions.h"
#include "game/features/rate_us/controllers/RateUsEventsController.h"
#include "game/features/rate_us/controllers/RateUsStateController.h"
#include "game/features/rate_us/controllers/RateUsWindowController.h"
// The container needs the complete class of every constructor dependency.
#include "framework/core/configurations/ConfigurationsManager.h"
#include "framework/core/signals/SignalsManager.h"
#include "framework/ui/states/StatesManager.h"
#include "framework/ui/windows/WindowsManager.h"
#include "platform/links/ExternalLinks.h"

namespace RateUs::Installers {

Platform::DI::Container& InstallRateUs(Platform::DI::Container& root) {
    using Modules::DI::BindInterfacesByParentAndSelfTo;
    Platform::DI::Container& rateUs = root.CreateChild("RateUs");
    // Single, so that the state whose events the events controller follows is the same object that
    // is bound for others under its interfaces.
    BindInterfacesByParentAndSelfTo<Controllers::RateUsStateController>(rateUs).AsSingle();
    BindInterfacesByParentAndSelfTo<Controllers::RateUsWindowController>(rateUs).AsSingle();
    // Eager because no other class bound here depends on it: it acts only through its
    // subscriptions, so it has to be created without being asked for.
    BindInterfacesByParentAndSelfTo<Controllers::RateUsEventsController>(rateUs).AsSingle().Eager();
    return rateUs;
}

}  // namespace RateUs::Installers
