/*
 * Draws random values from a Range and converts it to and from JSON.
 */
#include "framework/core/common/Range.h"

#include "framework/core/common/JsonFields.h"
#include "platform/engine/Random.h"

#include <nlohmann/json.hpp>

namespace Modules::Common {

float Range::GetRandom() const {
    return Platform::Random::Range(min, max);
}

void to_json(nlohmann::ordered_json& json, const Range& range) {
    // Floats widen to double here, so 0.1f is written as 0.10000000149011612, which reads back as
    // the same float.
    json = nlohmann::ordered_json{{"min", range.min}, {"max", range.max}};
}

void from_json(const nlohmann::ordered_json& json, Range& range) {
    Json::RequireObject(json, "a Range");
    Json::ReadMember(json, "min", range.min);
    Json::ReadMember(json, "max", range.max);
}

}  // namespace Modules::Common
