/*
 * Ties each settings tag to a reader that fills an asset of that class from JSON. The library's
 * reader passes the loader on, because its entries are assets themselves, while the other two go
 * through an adapter that drops it.
 */
#include "framework/core/common/settings/SettingsAssetTypes.h"

#include "framework/core/common/settings/KeysSettings.h"
#include "framework/core/common/settings/PublishingSettings.h"
#include "framework/core/common/settings/ScriptableLibrary.h"

#include <nlohmann/json.hpp>
#include <string>

namespace Modules::Common {

namespace {

// Settings that refer to no other asset read their fields through from_json alone.
template <class T>
Platform::AssetTypes::Reader<T> ReadWithFromJson() {
    // The unqualified call picks the from_json overload through the namespace of T, so declare a
    // new type's overload beside the type.
    return
        [](const nlohmann::ordered_json& data, T& asset, Platform::AssetLoader&) { from_json(data, asset); };
}

}  // namespace

void RegisterSettingsAssetTypes(Platform::AssetTypes& types) {
    types.Register<ScriptableLibrary>(
        std::string(ScriptableLibrary::TYPE_TAG),
        [](const nlohmann::ordered_json& data, ScriptableLibrary& library, Platform::AssetLoader& loader) {
            ReadAsset(data, library, loader);
        });
    types.Register<KeysSettings>(std::string(KeysSettings::TYPE_TAG), ReadWithFromJson<KeysSettings>());
    types.Register<PublishingSettings>(std::string(PublishingSettings::TYPE_TAG),
                                       ReadWithFromJson<PublishingSettings>());
}

}  // namespace Modules::Common
