/*
 * Loads the publishing settings from JSON, taking the company name and refusing to take a password
 * from the file.
 */
#include "framework/core/common/settings/PublishingSettings.h"

#include "framework/core/common/JsonFields.h"
#include "platform/engine/Log.h"

#include <nlohmann/json.hpp>

namespace Modules::Common {

void from_json(const nlohmann::ordered_json& data, PublishingSettings& settings) {
    Json::RequireObject(data, "a PublishingSettings");
    Json::ReadMember(data, "companyName", settings.companyName);
    // Only the member's presence is tested; its value reaches neither the settings nor the log.
    if (data.contains("password")) {
        Platform::Log::Warning(
            "PublishingSettings: the \"password\" member of the data file is ignored; remove it from the "
            "file");
    }
}

}  // namespace Modules::Common
