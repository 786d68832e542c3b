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
    // The text as Utf8ToUtf16Le converts it, in runs: each run of ASCII
    // characters is put whole, then the one character after it that is not.
    std::size_t at = 0;
    while (true) {
        const std::size_t run = AsciiPrefixLength(json.substr(at));
        base64.PutZeroExtended(json.substr(at, run));
        at += run;
        if (at == json.size()) {
            break;
        }
        const std::optional<Utf8Sequence> sequence = DecodeUtf8At(json, at);
        if (!sequence) {
            detail::ThrowInvalidUtf8At(at);
        }
        at += sequence->length;
        PutUtf16Le(sequence->codePoint, [&base64](std::uint8_t byte) { base64.Put(byte); });
    }
    base64.Finish();
}

std::string DecodeByteCode(std::string_view entry) {
    return Utf16LeToUtf8(DecodeBase64(entry));
}

}  // namespace Platform::Serialization
