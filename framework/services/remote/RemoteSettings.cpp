/*
 * Fills the settings from a JSON object; without the member, a newly made settings object keeps
 * fetching on start switched off.
 */
#include "framework/services/remote/RemoteSettings.h"

#include <nlohmann/json.hpp>

#include "framework/core/common/JsonFields.h"

namespace Modules::Remote::Settings {

void from_json(const nlohmann::ordered_json& data, RemoteSettings& settings) {
    Common::Json::RequireObject(data, "a RemoteSettings");
    Common::Json::ReadMember(data, "ShouldFetchOnStart", settings.shouldFetchOnStart_);
}

}  // namespace Modules::Remote::Settings
