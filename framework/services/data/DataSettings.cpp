/*
 * Guards how a DataSettings gets its values, from code or from JSON. Both ways refuse a number
 * that is no JsonType member, but with different exceptions: std::invalid_argument from the
 * constructor, ReadError from from_json.
 */
#include "framework/services/data/DataSettings.h"

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "framework/core/common/JsonFields.h"

namespace Modules::Data::Settings {

namespace Json = Common::Json;

DataSettings::DataSettings(Settings::JsonType jsonType, bool convertToByteCode, bool logSaveEvent)
    : jsonType_(jsonType), convertToByteCode_(convertToByteCode), logSaveEvent_(logSaveEvent) {
    // An enum variable can hold a number that none of its members has, for instance after a cast,
    // so the type alone proves nothing.
    const auto raw = static_cast<std::underlying_type_t<Settings::JsonType>>(jsonType);
    if (!Platform::IsDefinedEnumValue<Settings::JsonType>(raw)) {
        throw std::invalid_argument("DataSettings: " + std::to_string(raw) +
                                    " is not a JsonType (1 General, 2 Engine)");
    }
}

void from_json(const nlohmann::ordered_json& data, DataSettings& settings) {
    Json::RequireObject(data, "a DataSettings");
    if (const auto jsonType = data.find("JsonType"); jsonType != data.end()) {
        // Read as a plain number first and converted after, so 3 is reported by value and
        // jsonType_ keeps its earlier setting.
        const auto raw = Json::ToNumber<std::underlying_type_t<JsonType>>(*jsonType, "JsonType");
        const auto member = Platform::EnumFromUnderlying<JsonType>(raw);
        if (!member) {
            throw Json::ReadError("member \"JsonType\": " + std::to_string(raw) +
                                  " is not a JsonType (1 General, 2 Engine)");
        }
        settings.jsonType_ = *member;
    }
    Json::ReadMember(data, "ConvertToByteCode", settings.convertToByteCode_);
    Json::ReadMember(data, "LogSaveEvent", settings.logSaveEvent_);
}

}  // namespace Modules::Data::Settings
