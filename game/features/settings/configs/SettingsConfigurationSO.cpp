/*
 * Fills a settings configuration from JSON, writing straight into its private fields as a friend
 * function.
 */
#include "game/features/settings/configs/SettingsConfigurationSO.h"

#include "platform/serialization/JsonDocument.h"
#include "platform/serialization/SerializationError.h"

namespace Settings::Configs {

void ReadAsset(const Platform::Serialization::Json& data, SettingsConfigurationSO& asset) {
    // Checked first, since members can be read only from an object; "$" names the document's root.
    if (!data.is_object()) {
        throw Platform::Serialization::ReadError("$", "expected an object");
    }
    Platform::Serialization::ReadMember(data, "PrivacyPolicyUrl", asset.privacyPolicyUrl_);
    Platform::Serialization::ReadMember(data, "Languages", asset.languages_);
}

}  // namespace Settings::Configs
