#pragma once

#include <string>

#include "platform/serialization/JsonDocument.h"

namespace Platform::Serialization {

// The general JSON library's writer: the document of ToJson, dumped with the
// library's own settings. indent < 0 gives compact text (the default, and what
// a save uses); indent >= 0 puts each member on its own line, indented by that
// many spaces per level. See WriteEngineJson for where the two differ.
//
// Throws WriteError for what would not load again (see ToJson).
template <class T>
std::string WriteGeneralJson(const T& value, int indent = -1) {
    return ToJson(value).dump(indent);
}

}  // namespace Platform::Serialization
