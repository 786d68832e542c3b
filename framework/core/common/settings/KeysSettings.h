#pragma once

#include "platform/assets/Asset.h"

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace Modules::Common {

// One key group and the names of its variants, in the order the editor shows them.
// Editor data: nothing reads it at run time. Stored as {"id", "variants"}.
class KeysSettings : public Platform::Asset {
public:
    static constexpr std::string_view TYPE_TAG = "KeysSettings";

    std::int32_t id = 0;                // The key group.
    std::vector<std::string> variants;  // The group's variants.
};

// Reads the members present; a missing member keeps its default. Throws
// Json::ReadError for a member of the wrong kind or an `id` outside 32 bits.
void from_json(const nlohmann::ordered_json& data, KeysSettings& settings);

}  // namespace Modules::Common
