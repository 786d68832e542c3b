/*
 * Loads a key group from its JSON object; a "variants" list that is present replaces the old names
 * instead of extending them.
 */
#include "framework/core/common/settings/KeysSettings.h"

#include "framework/core/common/JsonFields.h"

#include <nlohmann/json.hpp>

namespace Modules::Common {

void from_json(const nlohmann::ordered_json& data, KeysSettings& settings) {
    Json::RequireObject(data, "a KeysSettings");
    Json::ReadMember(data, "id", settings.id);
    Json::ReadMember(data, "variants", settings.variants);
}

}  // namespace Modules::Common
