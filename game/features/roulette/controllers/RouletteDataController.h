#pragma once

#include "game/features/roulette/data/RouletteData.h"
#include "platform/di/Types.h"

namespace Modules::Data::Managers {
class DataManager;
}

namespace Roulette::Controllers {

// The prize wheel's saved record, loaded when the controller is made (a record that
// cannot be read gives the default, a count of 0) and written only by Save.
class RouletteDataController {
public:
    using Dependencies = Platform::DI::Types<Modules::Data::Managers::DataManager&>;

    explicit RouletteDataController(Modules::Data::Managers::DataManager& dataManager);

    Data::RouletteData& Data() { return data_; }
    const Data::RouletteData& Data() const { return data_; }

    // Saves the record under "roulette_save_key".
    void Save();

private:
    Modules::Data::Managers::DataManager& dataManager_;
    Data::RouletteData data_;
};

}  // namespace Roulette::Controllers
