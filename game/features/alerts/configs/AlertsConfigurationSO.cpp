/*
 * Turns the JSON of an alerts configuration into a list of alert objects. Each entry's "$type" tag
 * picks the concrete class, a default-built alert of that class then reads its own values from the
 * same entry, and the finished list replaces the asset's. The errors raised here are ReadErrors
 * whose path starts at "$", the document root, and leads down to the entry concerned.
 */
#include "game/features/alerts/configs/AlertsConfigurationSO.h"

#include <functional>
#include <string>
#include <utility>

#include "game/features/alerts/controllers/ComingSoonAlertController.h"
#include "game/features/alerts/controllers/FlyingCurrencyAlertController.h"
#include "game/features/alerts/controllers/WarningAlertController.h"
#include "platform/serialization/Field.h"
#include "platform/serialization/SerializationError.h"

namespace Alerts::Configs {
namespace {

using Controllers::AlertController;
using Platform::Serialization::ReadError;

// The alert classes a configuration may list, by their tag.
std::unique_ptr<AlertController> MakeAlert(std::string_view tag) {
    if (tag == Controllers::FlyingCurrencyAlertController::TYPE_TAG) {
        return std::make_unique<Controllers::FlyingCurrencyAlertController>();
    }
    if (tag == Controllers::WarningAlertController::TYPE_TAG) {
        return std::make_unique<Controllers::WarningAlertController>();
    }
    if (tag == Controllers::ComingSoonAlertController::TYPE_TAG) {
        return std::make_unique<Controllers::ComingSoonAlertController>();
    }
    // Null tells ReadAsset that the tag is unknown; it knows the entry's path and raises the
    // error.
    return nullptr;
}

}  // namespace

void ReadAsset(const Platform::Serialization::Json& data, AlertsConfigurationSO& asset) {
    if (!data.is_object()) {
        throw ReadError("$", "expected an object");
    }
    const auto list = data.find("AlertControllers");
    if (list == data.end()) {
        return;
    }
    if (!list->is_array()) {
        throw ReadError("$.AlertControllers", "expected a list of alerts");
    }
    // Collected in a local list and moved into the asset only at the end, so an entry that throws
    // leaves the asset's previous alerts as they were.
    std::vector<std::shared_ptr<const AlertController>> alerts;
    for (std::size_t index = 0; index < list->size(); ++index) {
        const std::string where = "$.AlertControllers[" + std::to_string(index) + "]";
        const auto& entry = (*list)[index];
        if (!entry.is_object()) {
            throw ReadError(where, "expected an alert object");
        }
        const auto tag = entry.find(Platform::Serialization::TypeTagMember);
        if (tag == entry.end() || !tag->is_string()) {
            throw ReadError(where, "the alert names no class in \"$type\"");
        }
        std::unique_ptr<AlertController> alert = MakeAlert(tag->get<std::string>());
        if (alert == nullptr) {
            throw ReadError(where, "unknown alert class \"" + tag->get<std::string>() + "\"");
        }
        try {
            alert->ReadFields(entry);
        } catch (const ReadError& error) {
            // The alert reports a path relative to its own entry, so the leading "$" is dropped
            // and the entry's path put in front: "$.speed" in the third entry becomes
            // "$.AlertControllers[2].speed".
            throw ReadError(where + error.Path().substr(1), error.Reason());
        }
        alerts.push_back(std::move(alert));
    }
    asset.alertControllers_ = std::move(alerts);
}

}  // namespace Alerts::Configs
