#pragma once

#include <vector>

#include "framework/services/data/DataManager.h"
#include "framework/services/data/IDatable.h"
#include "platform/core/Event.h"
#include "platform/di/Types.h"

namespace Modules::Data::Managers {

// Loads, once at construction, every IDatable whose class carries a
// GetFromDataAttribute, in the given order: each receives its stored record,
// or its default when nothing readable is stored, and from then on every
// record it raises OnSaved with is saved at once under the key it carries.
// Objects without the attribute are left alone. The handlers stay connected
// while the factory lives; the data manager must outlive it.
class DataFactory final {
public:
    using Dependencies = Platform::DI::Types<DataManager&, std::vector<IDatable*>>;

    DataFactory(DataManager& dataManager, const std::vector<IDatable*>& datables);

private:
    std::vector<Platform::Connection> saving_;
};

}  // namespace Modules::Data::Managers
