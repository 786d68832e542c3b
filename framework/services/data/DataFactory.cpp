/*
 * Joins each attributed IDatable to the data manager, first for loading and then for saving.
 */
#include "framework/services/data/DataFactory.h"

#include <optional>

#include "framework/services/data/GetFromDataAttribute.h"

namespace Modules::Data::Managers {

DataFactory::DataFactory(DataManager& dataManager, const std::vector<IDatable*>& datables) {
    for (IDatable* datable : datables) {
        // A cross-cast: the attribute is a separate base of the object's class, so only the
        // run-time type reveals it.
        const auto* attribute = dynamic_cast<const IGetFromDataAttribute*>(datable);
        if (attribute == nullptr) {
            continue;
        }
        const DataHandle defaultData = datable->DefaultData();
        const std::optional<DataHandle> loaded = attribute->TryLoadRecord(dataManager);
        datable->OnLoaded(loaded ? *loaded : defaultData);
        // Connected after OnLoaded, so a record raised during loading meets no handler from here.
        // The handler keeps `attribute`, a pointer into the datable itself.
        saving_.push_back(datable->OnSaved().Connect(
            [&dataManager, attribute](std::string_view key, const DataHandle& data) {
                attribute->SaveRecord(dataManager, key, data);
            }));
    }
}

}  // namespace Modules::Data::Managers
