#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "framework/core/common/attributes/AddToLibraryAttribute.h"
#include "game/features/alerts/controllers/AlertController.h"
#include "platform/assets/Asset.h"
#include "platform/serialization/Json.h"

namespace Alerts::Configs {

// The alerts the game runs, in the order they are injected, initialised and
// disposed, each with its editor values. Stored as
// {"AlertControllers": [{"$type": "<alert class>", ...its values...}, ...]},
// the class one of FlyingCurrencyAlertController, WarningAlertController and
// ComingSoonAlertController. The flying-currency alert declares the signals
// the warning alert listens to, so it comes first.
class AlertsConfigurationSO : public Platform::Asset {
public:
    static constexpr std::string_view TYPE_TAG = "AlertsConfigurationSO";
    static constexpr Modules::Common::AddToLibraryAttribute addToLibrary{"Configs/AlertsConfigurationSO"};

    // The configured alerts, in order. They hold editor values only: whoever
    // runs them makes copies (AlertController::Clone).
    const std::vector<std::shared_ptr<const Controllers::AlertController>>& AlertControllers() const {
        return alertControllers_;
    }

private:
    friend void ReadAsset(const Platform::Serialization::Json& data, AlertsConfigurationSO& asset);

    std::vector<std::shared_ptr<const Controllers::AlertController>> alertControllers_;
};

// Reads `AlertControllers`; a missing member leaves the list empty. Throws
// Platform::Serialization::ReadError, naming the entry, for an entry that is not
// an object, an unknown or missing "$type", or a value of the wrong kind.
void ReadAsset(const Platform::Serialization::Json& data, AlertsConfigurationSO& asset);

}  // namespace Alerts::Configs
