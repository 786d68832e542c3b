#include "platform/serialization/ByteCode.h"

#include "platform/serialization/Base64.h"
#include "platform/serialization/TextEncoding.h"

namespace Platform::Serialization {

std::string EncodeByteCode(std::string_view json) {
    std::string out;
    EncodeByteCode(json, out);
    return out;
}

void EncodeByteCode(std::string_view json, std::string& out) {
    out.clear();
    // Two UTF-16LE bytes per UTF-8 byte at most, four Base64 characters per three bytes.
    out.reserve((json.size() * 2 + 2) / 3 * 4);
    Base64Writer base64(out);
    ForEachUtf16LeByte(json, [&base64](std::uint8_t byte) { base64.Put(byte); });
    base64.Finish();
}

std::string DecodeByteCode(std::string_view entry) {
    return Utf16LeToUtf8(DecodeBase64(entry));
}

}  // namespace Platform::Serialization
