#pragma once

#include "framework/core/signals/SignalsManager.h"
#include "framework/core/systems/System.h"
#include "game/core/gameplay/components/CurrencyComponent.h"
#include "game/core/gameplay/components/IdentityComponent.h"
#include "game/core/modifications/BoostSignal.h"
#include "platform/di/Hooks.h"
#include "platform/di/Types.h"

namespace Gameplay {

// Hears every applied boost on behalf of the entities that carry an identity and
// a currency component. A boost changes nothing in play: neither a tap's costs
// and gains, nor the wallet, nor any component. The subscription lasts as long
// as the system: it ends when the system goes, so the bus (which outlives it)
// never calls a destroyed system.
class ModificationCurrencySystem : public Modules::Systems::System<IdentityComponent, CurrencyComponent>,
                                   public Platform::DI::IInitializable {
public:
    using Interfaces = Platform::DI::Types<Platform::DI::IInitializable>;
    using Dependencies = Platform::DI::Types<Modules::Signals::SignalsManager&>;

    explicit ModificationCurrencySystem(Modules::Signals::SignalsManager& signalsManager);
    // Ends the subscription, when Initialize made one.
    ~ModificationCurrencySystem() override;
    ModificationCurrencySystem(const ModificationCurrencySystem&) = delete;
    ModificationCurrencySystem& operator=(const ModificationCurrencySystem&) = delete;

    // Subscribes to BoostSignal, which the boost controller declared when it was
    // made; throws the bus's error when it is not declared.
    void Initialize() override;

private:
    void Callback(const Modifications::Signals::BoostSignal& signal);

    Modules::Signals::SignalsManager& signalsManager_;
    bool subscribed_ = false;
};

}  // namespace Gameplay
