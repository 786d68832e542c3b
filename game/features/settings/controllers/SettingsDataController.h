#pragma once

#include "framework/services/data/DataManager.h"
#include "game/features/settings/data/SettingsData.h"
#include "platform/di/Hooks.h"
#include "platform/di/Types.h"

namespace Settings::Controllers {

// Owns the settings record: loads it in the initialise hook, saves it on request
// and in the dispose hook.
class SettingsDataController final : public Platform::DI::IInitializable, public Platform::DI::IDisposable {
public:
    using Interfaces = Platform::DI::Types<Platform::DI::IInitializable, Platform::DI::IDisposable>;
    using Dependencies = Platform::DI::Types<Modules::Data::Managers::DataManager&>;

    // Holds a new record (every switch on) until Load.
    explicit SettingsDataController(Modules::Data::Managers::DataManager& dataManager)
        : dataManager_(dataManager) {}

    // Load.
    void Initialize() override { Load(); }
    // Save.
    void Dispose() override { Save(); }

    // Reads the record stored under "settings_data_save_key"; with none stored (or
    // one that cannot be read, which the data manager keeps aside) a new record
    // with every switch on, not saved until the next save.
    void Load();
    // Writes the record under "settings_data_save_key".
    void Save();

    Data::SettingsData& Data() { return data_; }
    const Data::SettingsData& Data() const { return data_; }

private:
    Modules::Data::Managers::DataManager& dataManager_;
    Data::SettingsData data_;
};

}  // namespace Settings::Controllers
