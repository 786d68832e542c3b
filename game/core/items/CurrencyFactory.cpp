/*
 * Both creation methods share one lookup, FindConfig, and differ only in the model they build. The
 * pointer it returns leads into the configuration asset's own map and is used just long enough to
 * copy the entry, so the finished model keeps no reference to the asset.
 */
#include "game/core/items/CurrencyFactory.h"

#include "game/core/items/CurrencyConfigurationSO.h"

namespace Items::Currency::Factories {

namespace {

// The configuration of `key`, or null when there is none.
const Configs::CurrencyConfig* FindConfig(
    const Modules::Configurations::Managers::ConfigurationsManager& configurationsManager,
    const Modules::Common::Key& key) {
    const Configs::CurrencyConfigurationSO* configuration = nullptr;
    if (!configurationsManager.TryGetConfiguration(configuration)) {
        return nullptr;
    }
    const auto& configs = configuration->CurrencyConfigs();
    const auto found = configs.find(key);
    // Null here means the asset lacks the key; the caller cannot tell it from a missing asset.
    return found == configs.end() ? nullptr : &found->second;
}

}  // namespace

bool CurrencyFactory::TryCreateModel(const Data::CurrencyData& data,
                                     std::shared_ptr<Models::CurrencyModel>& currencyModel) const {
    const Configs::CurrencyConfig* config = FindConfig(configurationsManager_, data.key);
    // The out parameter is overwritten on a miss too, so a model the caller passed in is released.
    currencyModel = config == nullptr ? nullptr : std::make_shared<Models::CurrencyModel>(data, *config);
    return currencyModel != nullptr;
}

bool CurrencyFactory::TryCreateResourceModel(const Data::ResourceData& data,
                                             std::shared_ptr<Models::ResourceModel>& resourceModel) const {
    const Configs::CurrencyConfig* config = FindConfig(configurationsManager_, data.key);
    resourceModel = config == nullptr ? nullptr : std::make_shared<Models::ResourceModel>(data, *config);
    return resourceModel != nullptr;
}

}  // namespace Items::Currency::Factories
