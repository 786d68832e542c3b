#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string_view>
#include <vector>

#include "framework/services/remote/RemoteDefault.h"
#include "framework/services/remote/RemoteRecordTypes.h"
#include "platform/assets/Asset.h"

namespace Modules::Remote::Settings {

// The remote defaults: one record of each remote record class, each kept as
// its own class. Stored as
//   {"Defaults": [{"type": "<record tag>", ...the record's fields}, ...]}
// with each tag registered in a RemoteRecordTypes.
class JsonLibrary : public Platform::Asset {
public:
    static constexpr std::string_view TYPE_TAG = "JsonLibrary";

    // The defaults, in list order; every element holds a record.
    std::vector<RemoteDefault> Defaults;
};

// Reads "Defaults", building each entry as the class that `records` registers
// under its "type"; a missing member leaves the list empty. Throws
// Common::Json::ReadError, naming the entry, when "Defaults" is not a list, an
// entry is not an object (null included) or has no text "type", or its tag is
// not registered; the kit's ReadError when an entry's members do not fit its
// class.
void ReadAsset(const nlohmann::ordered_json& data, JsonLibrary& library, const RemoteRecordTypes& records);

}  // namespace Modules::Remote::Settings
