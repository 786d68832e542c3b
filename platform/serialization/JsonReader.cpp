/*
 * Forwards to ParseJsonText, so nesting and syntax are checked before FromJson gets a document.
 */
#include "platform/serialization/JsonReader.h"

#include "platform/serialization/JsonText.h"

namespace Platform::Serialization::detail {

Json ParseDocument(std::string_view text) {
    return ParseJsonText(text);
}

}  // namespace Platform::Serialization::detail
