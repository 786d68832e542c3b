#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "framework/core/loop/Trigger.h"
#include "framework/core/systems/BaseComponent.h"
#include "game/core/gameplay/components/ComponentData.h"
#include "game/core/items/CurrencyData.h"
#include "game/core/items/ResourceData.h"

namespace Gameplay {

// What a tap on the entity costs and what it earns, and the frame trigger that
// the click system sets when a paid tap granted something.
//
// The cost is one list: the currencies when shouldRemoveCurrency is set, the
// resources otherwise. Of a gain or cost entry only the currency's value and the
// resource's amount.value count.
class CurrencyComponent : public Modules::Systems::BaseComponent<> {
public:
    using CurrencyData = Items::Currency::Data::CurrencyData;
    using ResourceData = Items::Currency::Data::ResourceData;

    static constexpr std::string_view TYPE_TAG = "CurrencyComponent";

    bool shouldAddCurrency() const { return shouldAddCurrency_; }
    std::span<const CurrencyData> currenciesToAdd() const { return currenciesToAdd_; }
    bool shouldAddResource() const { return shouldAddResource_; }
    std::span<const ResourceData> resourcesToAdd() const { return resourcesToAdd_; }
    bool shouldRemoveCurrency() const { return shouldRemoveCurrency_; }
    std::span<const CurrencyData> currencyToRemove() const { return currencyToRemove_; }
    std::span<const ResourceData> resourcesToRemove() const { return resourcesToRemove_; }

    // Reads true for the rest of the frame in which a paid tap granted a gain.
    const Modules::Loop::Trigger<>& CurrencyAdded() const { return currencyAdded_; }
    Modules::Loop::Trigger<>& CurrencyAdded() { return currencyAdded_; }

    // Reads the members named like the fields above: the three flags, and the
    // four lists as [{"key": {"id", "value"}, "value"}] for currencies and
    // [{"key": {...}, "amount": {"value", "max"}}] for resources. A list given as
    // null is empty. Throws Platform::Serialization::ReadError for a member of
    // the wrong kind.
    void ReadFields(const ComponentData& data);

private:
    bool shouldAddCurrency_ = false;
    std::vector<CurrencyData> currenciesToAdd_;
    bool shouldAddResource_ = false;
    std::vector<ResourceData> resourcesToAdd_;
    bool shouldRemoveCurrency_ = false;
    std::vector<CurrencyData> currencyToRemove_;
    std::vector<ResourceData> resourcesToRemove_;
    Modules::Loop::Trigger<> currencyAdded_;
};

}  // namespace Gameplay
