/*
 * Converts a Key to and from JSON. The document writer and the direct text writer must keep the
 * same member names in the same order, or their outputs would differ.
 */
#include "framework/core/common/Key.h"

#include "framework/core/common/JsonFields.h"

#include <nlohmann/json.hpp>

namespace Modules::Common {

void to_json(nlohmann::ordered_json& json, const Key& key) {
    json = nlohmann::ordered_json{{"id", key.id}, {"value", key.value}};
}

void AppendJsonText(Platform::Serialization::JsonTextOut& out, const Key& key) {
    out.Raw(R"({"id":)");
    out.Number(std::int64_t{key.id});
    out.Raw(R"(,"value":)");
    out.Number(std::int64_t{key.value});
    out.Raw("}");
}

void from_json(const nlohmann::ordered_json& json, Key& key) {
    Json::RequireObject(json, "a Key");
    Json::ReadMember(json, "id", key.id);
    // A throw here leaves the new id already stored.
    Json::ReadMember(json, "value", key.value);
}

}  // namespace Modules::Common
