/*
 * Formats a double with the JSON library's own number text.
 */
#include "platform/serialization/detail/ReadDocument.h"

namespace Platform::Serialization::detail {

std::string FormatNumber(double value) {
    return Json(value).dump();
}

}  // namespace Platform::Serialization::detail
