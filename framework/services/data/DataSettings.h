#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string_view>

#include "framework/services/data/JsonType.h"
#include "platform/assets/Asset.h"

namespace Modules::Data::Settings {

// How records are written to and read from the preferences store. Stored as
//   {"JsonType": 1 | 2, "ConvertToByteCode": bool, "LogSaveEvent": bool};
// a new asset writes with the engine's utility, wraps, and logs.
class DataSettings : public Platform::Asset {
public:
    static constexpr std::string_view TYPE_TAG = "DataSettings";

    DataSettings() = default;
    // Throws std::invalid_argument for a jsonType that is not a member of JsonType.
    DataSettings(Settings::JsonType jsonType, bool convertToByteCode, bool logSaveEvent);

    // The writer of every saved record.
    Settings::JsonType JsonType() const { return jsonType_; }
    // Whether an entry holds the Base64 text of the UTF-16LE bytes of the JSON
    // text rather than the JSON text itself.
    bool ConvertToByteCode() const { return convertToByteCode_; }
    // Whether saves and loads write their log lines.
    bool LogSaveEvent() const { return logSaveEvent_; }

private:
    friend void from_json(const nlohmann::ordered_json& data, DataSettings& settings);

    Settings::JsonType jsonType_ = Settings::JsonType::Engine;
    bool convertToByteCode_ = true;
    bool logSaveEvent_ = true;
};

// Reads the members present; a missing member keeps its default. Throws
// Common::Json::ReadError for a member of the wrong kind or a "JsonType" other
// than 1 (General) or 2 (Engine).
void from_json(const nlohmann::ordered_json& data, DataSettings& settings);

}  // namespace Modules::Data::Settings
