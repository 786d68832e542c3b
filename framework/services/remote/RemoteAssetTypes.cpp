/*
 * Connects the two remote settings assets to their JSON readers, so the asset types can build each
 * one by its tag. The library's reader also needs the record classes, which it carries with it.
 */
#include "framework/services/remote/RemoteAssetTypes.h"

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>

#include "framework/services/remote/JsonLibrary.h"
#include "framework/services/remote/RemoteSettings.h"

namespace Modules::Remote::Settings {

void RegisterRemoteAssetTypes(Platform::AssetTypes& types, RemoteRecordTypes records) {
    // The reader shares ownership of the list, so it stays valid after this call returns.
    auto shared = std::make_shared<const RemoteRecordTypes>(std::move(records));
    types.Register<JsonLibrary>(std::string(JsonLibrary::TYPE_TAG),
                                [shared](const nlohmann::ordered_json& data, JsonLibrary& library,
                                         Platform::AssetLoader&) { ReadAsset(data, library, *shared); });
    types.Register<RemoteSettings>(std::string(RemoteSettings::TYPE_TAG),
                                   [](const nlohmann::ordered_json& data, RemoteSettings& settings,
                                      Platform::AssetLoader&) { from_json(data, settings); });
}

}  // namespace Modules::Remote::Settings
