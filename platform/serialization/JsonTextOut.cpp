/*
 * Appends numbers to the record's text through the shared helpers; only the double overload passes
 * the path on, for its error.
 */
#include "platform/serialization/JsonTextOut.h"

#include "platform/serialization/detail/WriteText.h"

namespace Platform::Serialization {

void JsonTextOut::Number(std::int64_t value) {
    detail::AppendInteger(out_, value);
}

void JsonTextOut::Number(std::uint64_t value) {
    detail::AppendInteger(out_, value);
}

void JsonTextOut::Number(double value) {
    detail::AppendDouble(out_, value, path_);
}

}  // namespace Platform::Serialization
