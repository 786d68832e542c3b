#pragma once

#include "framework/core/loop/IUpdatable.h"
#include "framework/core/signals/SignalsManager.h"
#include "framework/core/systems/System.h"
#include "game/core/gameplay/components/ClickComponent.h"
#include "game/core/gameplay/components/CurrencyComponent.h"
#include "game/core/player/controllers/PlayerCurrencyController.h"
#include "game/core/player/managers/PlayerManager.h"
#include "platform/di/Types.h"

namespace Gameplay {

// The tap: for every entity pressed this frame, pays the tap's cost from the
// player's wallet and, when it is paid, grants the tap's gains.
//
// The cost is every configured currency, or else every configured resource, each
// amount truncated to a whole number; every entry is attempted, a failed one
// undoes none before it, and an empty cost is paid. An unpaid tap fires one
// CurrencySignal without a model and with success false, and grants nothing.
// A paid tap adds each currency gain, then each resource gain (the wallet caps
// resources at their maximum), and after each one sets the entity's
// CurrencyAdded trigger for the rest of the frame and fires CurrencySignal or
// ResourceSignal with the wallet's changed model and success true. A gain that
// the wallet refuses (a key without a currency configuration) grants nothing,
// sets no trigger and fires nothing: every successful signal carries a model.
//
// CurrencySignal and ResourceSignal must be declared before a tap fires them.
// A frame without a press makes no wallet call and fires nothing.
class ClickCurrencySystem : public Modules::Systems::System<ClickComponent, CurrencyComponent>,
                            public Modules::Loop::IUpdatable {
public:
    using Interfaces = Platform::DI::Types<Modules::Loop::IUpdatable>;
    using Dependencies =
        Platform::DI::Types<Player::Managers::PlayerManager&, Modules::Signals::SignalsManager&>;

    ClickCurrencySystem(Player::Managers::PlayerManager& playerManager,
                        Modules::Signals::SignalsManager& signalsManager);

    // Handles the taps of this frame, entity by entity in registration order.
    // Without a wallet in the player facade a tap does nothing. `deltaTime` is
    // not used.
    void Update(float deltaTime) override;

private:
    void Tap(CurrencyComponent& currency, Player::Controllers::PlayerCurrencyController& wallet);
    static bool PayCost(const CurrencyComponent& currency,
                        Player::Controllers::PlayerCurrencyController& wallet);
    void GrantCurrencies(CurrencyComponent& currency, Player::Controllers::PlayerCurrencyController& wallet);
    void GrantResources(CurrencyComponent& currency, Player::Controllers::PlayerCurrencyController& wallet);

    Player::Managers::PlayerManager& playerManager_;
    Modules::Signals::SignalsManager& signalsManager_;
};

}  // namespace Gameplay
