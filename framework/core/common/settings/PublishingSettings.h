#pragma once

#include "framework/core/common/attributes/PasswordFieldAttribute.h"
#include "platform/assets/Asset.h"

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <type_traits>

namespace Modules::Common {

// The publisher's details for builds. Editor data: nothing reads it at run time.
// Stored as {"companyName"}; the password is never stored in a data file.
class PublishingSettings : public Platform::Asset {
public:
    static constexpr std::string_view TYPE_TAG = "PublishingSettings";

    std::string companyName = "Velstrand Games";
    // Entered by hand where it is needed; the build carries no value for it.
    std::string password;
};

// Reads `companyName` when present. A "password" member is ignored (with a warning
// that does not show it): a password must not live in the repository's data.
void from_json(const nlohmann::ordered_json& data, PublishingSettings& settings);

}  // namespace Modules::Common

template <>
struct Modules::Common::PasswordFieldAttribute<&Modules::Common::PublishingSettings::password>
    : std::true_type {};
