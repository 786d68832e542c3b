#include "platform/serialization/JsonReader.h"

namespace Platform::Serialization::detail {

Json ParseDocument(std::string_view text) {
    try {
        return Json::parse(text);
    } catch (const Json::exception& error) {
        throw ReadError("$", "invalid JSON: " + LibraryMessage(error));
    }
}

}  // namespace Platform::Serialization::detail
