/*
 * Converts between UTF-8 and UTF-16LE and locates malformed UTF-8. DecodeUtf8At judges a single
 * sequence; FindInvalidUtf8 alternates it with AsciiPrefixLength, which skips plain text quickly,
 * and Utf8ToUtf16Le reaches it through ForEachUtf16LeByte. The way back pairs surrogates itself
 * and encodes with AppendUtf8. Bad input is reported as nullopt, an offset or an EncodingError,
 * depending on the function.
 */
#include "platform/serialization/TextEncoding.h"

#include <bit>
#include <cstring>

#include "platform/serialization/SerializationError.h"

namespace Platform::Serialization {
namespace {

// Expects a code point up to U+10FFFF that is not a surrogate and does not check this;
// Utf16LeToUtf8 rules the others out first. U+20AC takes the three-byte branch: 0xE0 | 0x02, 0x80
// | 0x02 and 0x80 | 0x2C give E2 82 AC.
void AppendUtf8(std::string& out, char32_t codePoint) {
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        out += static_cast<char>(0xC0 | (codePoint >> 6));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        out += static_cast<char>(0xE0 | (codePoint >> 12));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (codePoint >> 18));
        out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

}  // namespace

std::optional<Utf8Sequence> DecodeUtf8At(std::string_view text, std::size_t at) noexcept {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
    const unsigned char lead = byte(0);
    const std::size_t left = text.size() - at;
    if (lead < 0x80) {
        return Utf8Sequence{lead, 1};
    }
    char32_t codePoint = 0;
    std::size_t length = 0;
    // The range allowed for the second byte. Narrowing it for four lead bytes is enough to exclude
    // three- and four-byte overlong forms, surrogates and values above U+10FFFF.
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    // C0 and C1 could only begin overlong forms of ASCII, so they end in the refusal below, as do
    // stray continuation bytes and F5 to FF.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        codePoint = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        codePoint = lead & 0x0F;
        if (lead == 0xE0) {
            low = 0xA0;  // overlong below U+0800
        } else if (lead == 0xED) {
            high = 0x9F;  // surrogates U+D800..U+DFFF
        }
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        codePoint = lead & 0x07;
        if (lead == 0xF0) {
            low = 0x90;  // overlong below U+10000
        } else if (lead == 0xF4) {
            high = 0x8F;  // above U+10FFFF
        }
    } else {
        return std::nullopt;
    }
    // Must come before the further bytes are read, since byte() does no bounds check.
    if (left < length) {
        return std::nullopt;
    }
    const unsigned char second = byte(1);
    if (second < low || second > high) {
        return std::nullopt;
    }
    // Each continuation byte adds six bits: for E2 82 AC the value goes from 0x2 to 0x82 to
    // 0x20AC.
    codePoint = (codePoint << 6) | (second & 0x3F);
    for (std::size_t i = 2; i < length; ++i) {
        if (!IsUtf8Continuation(byte(i))) {
            return std::nullopt;
        }
        codePoint = (codePoint << 6) | (byte(i) & 0x3F);
    }
    return Utf8Sequence{codePoint, length};
}

std::size_t AsciiPrefixLength(std::string_view text) noexcept {
    constexpr std::uint64_t highBits = 0x8080808080808080;
    const char* const begin = text.data();
    const char* read = begin;
    const char* const end = begin + text.size();
    // Sixteen bytes a step while all are ASCII; the word that is not is
    // then found eight bytes at a time.
    for (; end - read >= 16; read += 16) {
        std::uint64_t words[2];
        // memcpy loads the words without requiring the text to be aligned.
        std::memcpy(words, read, sizeof words);
        if (((words[0] | words[1]) & highBits) != 0) {
            break;
        }
    }
    // After a break above, the non-ASCII byte lies within the next sixteen, so this loop runs at
    // most twice.
    for (; end - read >= 8; read += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, read, sizeof word);
        if (const std::uint64_t high = word & highBits; high != 0) {
            // The first byte in memory with its high bit set.
            const int bit =
                std::endian::native == std::endian::little ? std::countr_zero(high) : std::countl_zero(high);
            // The flag is the top bit of its byte: a hit in the third byte gives bit 23 on little
            // endian and 16 on big endian, and both divide to 2.
            return static_cast<std::size_t>(read - begin) + static_cast<std::size_t>(bit / 8);
        }
    }
    // Fewer than eight bytes remain here.
    while (read != end && static_cast<unsigned char>(*read) < 0x80) {
        ++read;
    }
    return static_cast<std::size_t>(read - begin);
}

std::optional<std::size_t> FindInvalidUtf8(std::string_view text) noexcept {
    std::size_t at = 0;
    while (true) {
        at += AsciiPrefixLength(text.substr(at));
        // Tested before decoding, because DecodeUtf8At needs at least one byte at this offset.
        if (at == text.size()) {
            return std::nullopt;
        }
        const std::optional<Utf8Sequence> sequence = DecodeUtf8At(text, at);
        if (!sequence) {
            return at;
        }
        at += sequence->length;
    }
}

namespace detail {
void ThrowInvalidUtf8At(std::size_t at) {
    throw EncodingError("text is not valid UTF-8 at byte " + std::to_string(at));
}
}  // namespace detail

std::vector<std::uint8_t> Utf8ToUtf16Le(std::string_view text) {
    // Never more than two bytes per byte of UTF-8: one unit per ASCII byte, one
    // per two- or three-byte sequence, two per four-byte sequence.
    std::vector<std::uint8_t> out;
    out.reserve(text.size() * 2);
    // If this throws midway, the partial buffer is discarded, so the caller gets all of the bytes
    // or none.
    ForEachUtf16LeByte(text, [&out](std::uint8_t byte) { out.push_back(byte); });
    return out;
}

std::string Utf16LeToUtf8(std::span<const std::uint8_t> bytes) {
    if (bytes.size() % 2 != 0) {
        throw EncodingError("UTF-16LE data has an odd number of bytes (" + std::to_string(bytes.size()) +
                            ")");
    }
    const std::size_t units = bytes.size() / 2;
    // Low byte first: the bytes AC 20 give the unit 0x20AC.
    const auto unitAt = [&](std::size_t i) {
        return static_cast<char32_t>(bytes[2 * i] | (bytes[2 * i + 1] << 8));
    };
    std::string out;
    // One byte per unit is the least the result can take; text beyond ASCII makes the string grow.
    out.reserve(units);
    for (std::size_t i = 0; i < units; ++i) {
        const char32_t unit = unitAt(i);
        if (unit >= 0xD800 && unit <= 0xDBFF) {
            // Zero stands in for a missing unit at the end and fails the range test, so a trailing
            // high surrogate is refused as unpaired.
            const char32_t next = i + 1 < units ? unitAt(i + 1) : 0;
            if (next < 0xDC00 || next > 0xDFFF) {
                throw EncodingError("UTF-16LE data has an unpaired high surrogate at byte " +
                                    std::to_string(2 * i));
            }
            // Each surrogate carries ten bits: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 =
            // 0x1F600.
            AppendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (next - 0xDC00));
            // The low surrogate was used with its pair; without this step the next turn would
            // refuse it as unpaired.
            ++i;
        } else if (unit >= 0xDC00 && unit <= 0xDFFF) {
            throw EncodingError("UTF-16LE data has an unpaired low surrogate at byte " +
                                std::to_string(2 * i));
        } else {
            AppendUtf8(out, unit);
        }
    }
    return out;
}

}  // namespace Platform::Serialization
