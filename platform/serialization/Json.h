#pragma once

#include <nlohmann/json.hpp>

namespace Platform::Serialization {

// The kit's JSON document type: objects keep their members in insertion order,
// so a record's fields come out in declaration order.
using Json = nlohmann::ordered_json;

}  // namespace Platform::Serialization
