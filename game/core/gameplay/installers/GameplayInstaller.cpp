#include "game/core/gameplay/installers/GameplayInstaller.h"

#include "framework/core/di/DIExtensions.h"
#include "game/core/gameplay/ClickCurrencySystem.h"
#include "game/core/gameplay/CurrencyPunchSystem.h"
#include "game/core/gameplay/CurrencySoundsSystem.h"
#include "game/core/gameplay/CurrencyVFXSystem.h"
#include "game/core/gameplay/IdentityActivitySystem.h"
#include "game/core/gameplay/ModificationCurrencySystem.h"

namespace Gameplay::Installers {

Platform::DI::Container& InstallGameplay(Platform::DI::Container& root) {
    using Modules::DI::BindInterfacesByParentAndSelfTo;
    Platform::DI::Container& gameplay = root.CreateChild("gameplay");
    BindInterfacesByParentAndSelfTo<ClickCurrencySystem>(gameplay).AsSingle();
    BindInterfacesByParentAndSelfTo<CurrencyPunchSystem>(gameplay).AsSingle();
    BindInterfacesByParentAndSelfTo<CurrencyVFXSystem>(gameplay).AsSingle();
    BindInterfacesByParentAndSelfTo<IdentityActivitySystem>(gameplay).AsSingle();
    BindInterfacesByParentAndSelfTo<CurrencySoundsSystem>(gameplay).AsSingle();
    BindInterfacesByParentAndSelfTo<ModificationCurrencySystem>(gameplay).AsSingle();
    return gameplay;
}

}  // namespace Gameplay::Installers
