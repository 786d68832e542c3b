#include "platform/serialization/ByteCode.h"

#include "platform/serialization/Base64.h"
#include "platform/serialization/TextEncoding.h"

namespace Platform::Serialization {

std::string EncodeByteCode(std::string_view json) {
    return EncodeBase64(Utf8ToUtf16Le(json));
}

std::string DecodeByteCode(std::string_view entry) {
    return Utf16LeToUtf8(DecodeBase64(entry));
}

}  // namespace Platform::Serialization
