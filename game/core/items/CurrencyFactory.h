#pragma once

#include <memory>

#include "framework/core/configurations/ConfigurationsManager.h"
#include "game/core/items/CurrencyData.h"
#include "game/core/items/CurrencyModel.h"
#include "game/core/items/ResourceData.h"
#include "game/core/items/ResourceModel.h"
#include "platform/di/Types.h"

namespace Items::Currency::Factories {

// Turns amounts into live models for the keys that the currency configuration lists.
// Each call looks the configuration up afresh and gives a new model.
class CurrencyFactory {
public:
    using Dependencies = Platform::DI::Types<const Modules::Configurations::Managers::ConfigurationsManager&>;

    explicit CurrencyFactory(
        const Modules::Configurations::Managers::ConfigurationsManager& configurationsManager)
        : configurationsManager_(configurationsManager) {}

    // A new model of a copy of `data` with its key's configuration; false and null when
    // there is no currency configuration or it lists no entry for the key.
    bool TryCreateModel(const Data::CurrencyData& data,
                        std::shared_ptr<Models::CurrencyModel>& currencyModel) const;

    // The same for a resource.
    bool TryCreateResourceModel(const Data::ResourceData& data,
                                std::shared_ptr<Models::ResourceModel>& resourceModel) const;

private:
    const Modules::Configurations::Managers::ConfigurationsManager& configurationsManager_;
};

}  // namespace Items::Currency::Factories
