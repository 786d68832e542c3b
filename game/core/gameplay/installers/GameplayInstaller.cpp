/*
 * Creates the "gameplay" child container, binds each gameplay system there as a single instance
 * and returns the child for further use.
 */
#include "game/core/gameplay/installers/GameplayInstaller.h"

#include "framework/core/di/DIExtensions.h"
#include "game/core/gameplay/systems/ClickCurrencySystem.h"
#include "game/core/gameplay/systems/CurrencyPunchSystem.h"
#include "game/core/gameplay/systems/CurrencySoundsSystem.h"
#include "game/core/gameplay/systems/CurrencyVFXSystem.h"
#include "game/core/gameplay/systems/IdentityActivitySystem.h"
#include "game/core/gameplay/systems/ModificationCurrencySystem.h"

namespace Gameplay::Installers {

Platform::DI::Container& InstallGameplay(Platform::DI::Container& root) {
    using Modules::DI::BindInterfacesByParentAndSelfTo;
    Platform::DI::Container& gameplay = root.CreateChild("gameplay");
    // Bound first because its update sets the CurrencyAdded trigger, which lasts only for the rest
    // of the frame. A system such as CurrencyPunchSystem, if updated earlier, would read the
    // trigger before the tap had set it and miss the payout.
    BindInterfacesByParentAndSelfTo<ClickCurrencySystem>(gameplay).AsSingle();
    BindInterfacesByParentAndSelfTo<CurrencyPunchSystem>(gameplay).AsSingle();
    BindInterfacesByParentAndSelfTo<CurrencyVFXSystem>(gameplay).AsSingle();
    BindInterfacesByParentAndSelfTo<IdentityActivitySystem>(gameplay).AsSingle();
    BindInterfacesByParentAndSelfTo<CurrencySoundsSystem>(gameplay).AsSingle();
    BindInterfacesByParentAndSelfTo<ModificationCurrencySystem>(gameplay).AsSingle();
    return gameplay;
}

}  // namespace Gameplay::Installers
