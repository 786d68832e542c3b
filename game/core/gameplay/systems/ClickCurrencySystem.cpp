/*
 * Turns a press into wallet changes and signals. The update finds pressed entities and the
 * player's wallet, then each tap settles its cost before any gain is granted. Granted gains are
 * reported in two ways: through the entity's trigger, which other systems poll later in the frame,
 * and through signals, whose listeners get the changed model.
 */
#include "game/core/gameplay/systems/ClickCurrencySystem.h"

#include <cstddef>
#include <utility>

#include "game/core/gameplay/signals/CurrencySignal.h"
#include "game/core/gameplay/signals/ResourceSignal.h"
#include "game/core/items/AmountExtensions.h"

namespace Gameplay {

using Items::Currency::AmountExtensions;
using Player::Controllers::PlayerCurrencyController;

ClickCurrencySystem::ClickCurrencySystem(Player::Managers::PlayerManager& playerManager,
                                         Modules::Signals::SignalsManager& signalsManager)
    : playerManager_(playerManager), signalsManager_(signalsManager) {}

void ClickCurrencySystem::Update(float /*deltaTime*/) {
    // Walked by index with the size read again: a listener of the wallet or of a
    // signal runs inside this walk.
    for (std::size_t i = 0; i < archetypes().size(); ++i) {
        const auto& [click, currency] = archetypes()[i];
        if (!click.OnClicked()) {
            continue;
        }
        // Looked up for each pressed entity; without a wallet the tap is skipped silently, with no
        // failure signal.
        PlayerCurrencyController* wallet = nullptr;
        if (!playerManager_.TryGetController(wallet)) {
            continue;
        }
        Tap(currency, *wallet);
    }
}

void ClickCurrencySystem::Tap(CurrencyComponent& currency, PlayerCurrencyController& wallet) {
    if (!PayCost(currency, wallet)) {
        // The model is null here, so listeners must check `success` before using it.
        signalsManager_.Fire(CurrencySignal{nullptr, false});
        return;
    }
    if (currency.shouldAddCurrency()) {
        GrantCurrencies(currency, wallet);
    }
    if (currency.shouldAddResource()) {
        GrantResources(currency, wallet);
    }
}

// Gives true only when every entry was paid. With costs of 5 and 3 where the second is refused,
// `paid` goes true, true, false, and the first 5 stay spent.
bool ClickCurrencySystem::PayCost(const CurrencyComponent& currency, PlayerCurrencyController& wallet) {
    bool paid = true;
    if (currency.shouldRemoveCurrency()) {
        for (const auto& entry : currency.currencyToRemove()) {
            // The wallet call stands left of `&& paid` on purpose: the other way round,
            // short-circuiting would skip the entries after the first refusal.
            paid =
                wallet.TryRemoveCurrency(entry.key, AmountExtensions::ToWholeCurrency(entry.value)) && paid;
        }
    } else {
        for (const auto& entry : currency.resourcesToRemove()) {
            paid =
                wallet.TryRemoveResource(entry.key, AmountExtensions::ToWholeResource(entry.amount.value)) &&
                paid;
        }
    }
    return paid;
}

void ClickCurrencySystem::GrantCurrencies(CurrencyComponent& currency, PlayerCurrencyController& wallet) {
    for (const auto& entry : currency.currenciesToAdd()) {
        PlayerCurrencyController::CurrencyModelPtr model;
        // A refused gain skips only itself; the entries after it are still tried.
        if (!wallet.TryAddCurrency(entry.key, entry.value, model)) {
            continue;
        }
        // Set before the signal is fired, so a listener that looks at the trigger already finds it
        // set.
        currency.CurrencyAdded().Invoke(0);
        signalsManager_.Fire(CurrencySignal{std::move(model), true});
    }
}

void ClickCurrencySystem::GrantResources(CurrencyComponent& currency, PlayerCurrencyController& wallet) {
    for (const auto& entry : currency.resourcesToAdd()) {
        PlayerCurrencyController::ResourceModelPtr model;
        if (!wallet.TryAddResource(entry.key, entry.amount.value, model)) {
            continue;
        }
        // Resource gains set the same trigger as currency gains, so feedback that polls it reacts
        // to both.
        currency.CurrencyAdded().Invoke(0);
        signalsManager_.Fire(ResourceSignal{std::move(model), true});
    }
}

}  // namespace Gameplay
