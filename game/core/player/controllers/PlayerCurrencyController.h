#pragma once

#include <memory>
#include <vector>

#include "framework/core/architecture/IPublishable.h"
#include "framework/core/common/Key.h"
#include "framework/core/loop/IExecutable.h"
#include "game/core/items/CurrencyFactory.h"
#include "game/core/items/CurrencyModel.h"
#include "game/core/items/ResourceModel.h"
#include "game/core/player/controllers/PlayerDataController.h"
#include "platform/core/Event.h"
#include "platform/di/Types.h"

namespace Player::Controllers {

// The player's wallet: the live models of every currency and resource balance, and the
// only code that changes them. Every change runs in one order: find the first model with
// the key, change it (or append a new one), replace the record's list of that kind with
// the models' data, save the player record, raise the kind's event with the model, give
// the result. A refused change does none of it. A changing Try... gives true exactly
// when it made its change.
//
// Events are raised synchronously and re-entrantly: a handler may call the wallet again.
// Every handler of one raise gets the same model, kept alive for the raise even when a
// handler takes it out of the wallet.
//
// Amounts are not checked for sign; callers pass zero or more. A change whose amount or
// result is not a finite number is refused, so the record always stays savable.
class PlayerCurrencyController : public Modules::Architecture::Managers::IPublishable,
                                 public Modules::Loop::IExecutable {
public:
    using CurrencyModelPtr = std::shared_ptr<Items::Currency::Models::CurrencyModel>;
    using ResourceModelPtr = std::shared_ptr<Items::Currency::Models::ResourceModel>;
    using Interfaces =
        Platform::DI::Types<Modules::Architecture::Managers::IPublishable, Modules::Loop::IExecutable>;
    using Dependencies =
        Platform::DI::Types<PlayerDataController&, const Items::Currency::Factories::CurrencyFactory&>;

    // The cap of a resource first added under a key the wallet does not hold.
    static constexpr float DEFAULT_RESOURCE_MAX = 10.0f;

    // An empty wallet; nothing is read until Execute.
    PlayerCurrencyController(PlayerDataController& playerDataController,
                             const Items::Currency::Factories::CurrencyFactory& currencyFactory);

    // Raised with the currency model that changed, after the record is saved.
    Platform::Sink<CurrencyModelPtr> OnCurrencyChanged() { return onCurrencyChanged_; }
    // Raised with the resource model that changed, after the record is saved.
    Platform::Sink<ResourceModelPtr> OnResourceChanged() { return onResourceChanged_; }

    // The currency models, in the order they were added.
    const std::vector<CurrencyModelPtr>& Currencies() const { return currencies_; }
    // The resource models, in the order they were added.
    const std::vector<ResourceModelPtr>& Resources() const { return resources_; }

    // Builds a model for every saved balance whose key is configured, in record order,
    // skipping the others; saves nothing and raises nothing. Run once, at start-up.
    void Execute() override;

    // The wallet's model of `key`; for a key it does not hold, a new model of 0 that is not
    // added. False and null when the key is not configured.
    bool TryGetCurrency(Modules::Common::Key key, CurrencyModelPtr& model) const;
    // The same for resources; a new model is (0, 0).
    bool TryGetResource(Modules::Common::Key key, ResourceModelPtr& model) const;

    // Adds `amount` to the balance of `currencyKey`, creating it at `amount` when the wallet
    // holds none. False, null and nothing changed when the key is not configured.
    bool TryAddCurrency(Modules::Common::Key currencyKey, float amount, CurrencyModelPtr& result);
    // Takes the whole `amount` from the balance when it holds at least that much.
    bool TryRemoveCurrency(Modules::Common::Key currencyKey, int amount);
    // Takes every balance of `currencyKey` out of the wallet, then rewrites and saves the
    // record; raises nothing. The next addition starts a new balance.
    void ClearCurrency(Modules::Common::Key currencyKey);

    // Adds `amount` to the resource, up to its cap. A resource the wallet does not hold is
    // created at (`amount`, DEFAULT_RESOURCE_MAX), its value not capped.
    bool TryAddResource(Modules::Common::Key resourceKey, float amount, ResourceModelPtr& result);
    // Takes `amount` from the resource when it holds at least that much.
    bool TryRemoveResource(Modules::Common::Key resourceKey, float amount);
    // Fills the resource to its cap; false when the wallet does not hold it.
    bool TryCeilResource(Modules::Common::Key resourceKey);
    // Raises the resource's cap by `max`, its value unchanged. A resource the wallet does
    // not hold is created full at (`max`, `max`).
    bool TryAddResourceMax(Modules::Common::Key resourceKey, float max, ResourceModelPtr& result);

private:
    CurrencyModelPtr FindCurrency(Modules::Common::Key key) const;
    ResourceModelPtr FindResource(Modules::Common::Key key) const;
    // Rewrites the record's list of the kind from the models and saves the record.
    void SaveCurrencies();
    void SaveResources();
    // Saves, then raises the kind's event with `model`.
    void CommitCurrency(const CurrencyModelPtr& model);
    void CommitResource(const ResourceModelPtr& model);

    Platform::Event<CurrencyModelPtr> onCurrencyChanged_;
    Platform::Event<ResourceModelPtr> onResourceChanged_;
    const Items::Currency::Factories::CurrencyFactory& currencyFactory_;
    PlayerDataController& playerDataController_;
    std::vector<CurrencyModelPtr> currencies_;
    std::vector<ResourceModelPtr> resources_;
};

}  // namespace Player::Controllers
