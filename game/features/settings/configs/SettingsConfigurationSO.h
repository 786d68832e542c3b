#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/common/attributes/AddToLibraryAttribute.h"
#include "platform/assets/Asset.h"
#include "platform/serialization/Json.h"

namespace Settings::Configs {

// The settings screen's editor values. Stored as
// {"PrivacyPolicyUrl": "<link of the privacy-policy page>",
//  "Languages": [<system language enumeration values>]}.
class SettingsConfigurationSO : public Platform::Asset {
public:
    static constexpr std::string_view TYPE_TAG = "SettingsConfigurationSO";
    static constexpr Modules::Common::AddToLibraryAttribute addToLibrary{"Configs/SettingsConfigurationSO"};

    // The link the privacy-policy button opens; empty when the asset names none.
    const std::string& PrivacyPolicyUrl() const { return privacyPolicyUrl_; }
    // The languages offered; nothing reads them.
    const std::vector<std::int32_t>& Languages() const { return languages_; }

    // For assets made in code (tests).
    void SetPrivacyPolicyUrl(std::string url) { privacyPolicyUrl_ = std::move(url); }

private:
    friend void ReadAsset(const Platform::Serialization::Json& data, SettingsConfigurationSO& asset);

    std::string privacyPolicyUrl_;
    std::vector<std::int32_t> languages_;
};

// Reads `PrivacyPolicyUrl` and `Languages`; a missing member keeps its default.
// Throws Platform::Serialization::ReadError, naming the member, for a value of
// the wrong kind.
void ReadAsset(const Platform::Serialization::Json& data, SettingsConfigurationSO& asset);

}  // namespace Settings::Configs
