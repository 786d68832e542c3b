#pragma once

#include "framework/core/common/settings/ScriptableLibrary.h"
#include "platform/di/Types.h"

namespace Modules::Configurations::Managers {

// Finds a configuration asset by class in the library of configuration assets.
class ConfigurationsManager {
public:
    using Dependencies = Platform::DI::Types<const Common::ScriptableLibrary&>;

    explicit ConfigurationsManager(const Common::ScriptableLibrary& settings) : settings_(settings) {}

    // The first asset of the library, in list order, that is a T or derives from
    // T (empty entries skipped); false and null when there is none.
    template <class T>
    bool TryGetConfiguration(const T*& configuration) const {
        for (const auto& variant : settings_.variants) {
            if (const auto* match = dynamic_cast<const T*>(variant.get())) {
                configuration = match;
                return true;
            }
        }
        configuration = nullptr;
        return false;
    }

private:
    const Common::ScriptableLibrary& settings_;
};

}  // namespace Modules::Configurations::Managers
