/*
 * Writes bytes as Base64 text and reads such text back, refusing all but the canonical form. The
 * writer collects bytes in a small block and encodes its whole groups of three when the block
 * fills; one or two bytes left over wait at its front for more, or for Finish to pad them. Text to
 * be widened with zero bytes takes a shorter path through tables built at compile time, which must
 * first empty the block so that the output stays in order. Decoding checks each character through
 * a reverse table and throws on the first fault it meets.
 */
#include "platform/serialization/Base64.h"

#include <bit>
#include <cstring>

#include "platform/serialization/SerializationError.h"

namespace Platform::Serialization {
namespace {

constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
// Sextets run from 0 to 63, so this mark cannot be mistaken for one.
constexpr std::uint8_t invalid = 0xFF;

constexpr std::array<std::uint8_t, 256> MakeDecodeTable() {
    std::array<std::uint8_t, 256> table{};
    table.fill(invalid);
    for (std::size_t i = 0; i < alphabet.size(); ++i) {
        // The index goes through unsigned char because plain char may be signed, and a byte above
        // 127 would then index below zero.
        table[static_cast<unsigned char>(alphabet[i])] = static_cast<std::uint8_t>(i);
    }
    return table;
}

constexpr std::array<std::uint8_t, 256> decodeTable = MakeDecodeTable();

// The eight characters of the two groups "x 0 y" and "0 z 0" that three
// bytes make once each is followed by a zero byte, as the OR of three table
// words: x gives the first two characters (and the fifth and eighth, always
// 'A'), y the third and fourth, z the sixth and seventh. Each word holds its
// characters at their places in memory.
static_assert(std::endian::native == std::endian::little || std::endian::native == std::endian::big);

// Place 0 must be the word's first byte in memory, as the word is copied out whole: that is the
// lowest byte on a little-endian machine (shift 0) and the highest on a big-endian one (shift 56).
constexpr std::uint64_t CharacterAt(std::size_t sextet, unsigned place) {
    const unsigned shift = std::endian::native == std::endian::little ? 8 * place : 8 * (7 - place);
    return std::uint64_t{static_cast<unsigned char>(alphabet[sextet])} << shift;
}

using GroupTable = std::array<std::uint64_t, 256>;

template <class Characters>
constexpr GroupTable MakeGroupTable(Characters characters) {
    GroupTable table{};
    for (unsigned byte = 0; byte < 256; ++byte) {
        table[byte] = characters(byte);
    }
    return table;
}

// For x = 0x7B, the character {, x >> 2 is 30, 'e', and the low two bits shifted up give 48, 'w'.
// The low four bits of that second sextet come from the zero byte, so x alone settles it.
constexpr GroupTable firstCharacters = MakeGroupTable([](unsigned x) {
    return CharacterAt(x >> 2, 0) | CharacterAt((x & 0x3) << 4, 1) | CharacterAt(0, 4) | CharacterAt(0, 7);
});
// For y = 0x7D, the character }, the sextets are 1 and 61, so { and } together give "ewB9".
constexpr GroupTable secondCharacters =
    MakeGroupTable([](unsigned y) { return CharacterAt(y >> 6, 2) | CharacterAt(y & 0x3F, 3); });
constexpr GroupTable thirdCharacters =
    MakeGroupTable([](unsigned z) { return CharacterAt(z >> 4, 5) | CharacterAt((z & 0xF) << 2, 6); });

[[noreturn]] void Reject(std::string reason) {
    throw EncodingError("invalid Base64 text: " + reason);
}

// Padding is not in the alphabet, so '=' is refused here wherever DecodeBase64 has not already set
// it aside: "A===" counts as two padding characters and fails on the one at offset 1.
std::uint8_t SextetAt(std::string_view text, std::size_t at) {
    const std::uint8_t value = decodeTable[static_cast<unsigned char>(text[at])];
    if (value == invalid) {
        Reject(text[at] == '=' ? "misplaced padding at offset " + std::to_string(at)
                               : "character outside the alphabet at offset " + std::to_string(at));
    }
    return value;
}

}  // namespace

// A full block of 192 bytes makes 64 groups, 256 characters, with nothing left over. Called
// earlier, it may leave one or two bytes.
void Base64Writer::WriteGroups() {
    const std::size_t groups = heldCount_ / 3;
    const std::size_t at = out_.size();
    out_.resize(at + groups * 4);
    char* write = out_.data() + at;
    const std::uint8_t* read = held_.data();
    for (std::size_t group = 0; group < groups; ++group, read += 3) {
        const std::uint32_t bits = (read[0] << 16) | (read[1] << 8) | read[2];
        *write++ = alphabet[(bits >> 18) & 0x3F];
        *write++ = alphabet[(bits >> 12) & 0x3F];
        *write++ = alphabet[(bits >> 6) & 0x3F];
        *write++ = alphabet[bits & 0x3F];
    }
    const std::size_t left = heldCount_ - groups * 3;
    // The leftovers move to the front, where the next Put continues after them. Copying upwards is
    // sound because read is never behind the place written.
    for (std::size_t i = 0; i < left; ++i) {
        held_[i] = read[i];
    }
    heldCount_ = left;
}

void Base64Writer::PutZeroExtended(std::string_view bytes) {
    const auto* read = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* const end = read + bytes.size();
    // Byte by byte until what is held ends on a group's edge (two bytes at most).
    for (; heldCount_ % 3 != 0 && read != end; ++read) {
        Put(*read);
        Put(0);
    }
    const std::size_t triples = static_cast<std::size_t>(end - read) / 3;
    if (triples > 0) {
        // The held bytes come before these in the text, so they are written first. They are whole
        // groups here, and the block ends up empty.
        WriteGroups();
        const std::size_t at = out_.size();
        out_.resize(at + triples * 8);
        char* write = out_.data() + at;
        for (std::size_t i = 0; i < triples; ++i, read += 3, write += 8) {
            const std::uint64_t characters =
                firstCharacters[read[0]] | secondCharacters[read[1]] | thirdCharacters[read[2]];
            std::memcpy(write, &characters, sizeof characters);
        }
    }
    // One or two characters remain at most; their two or four bytes go through the block as usual.
    for (; read != end; ++read) {
        Put(*read);
        Put(0);
    }
}

void Base64Writer::Finish() {
    WriteGroups();
    if (heldCount_ == 0) {
        return;
    }
    // The missing bytes count as zeros, which makes the unused low bits of the last sextet zero,
    // as DecodeBase64 demands. One held byte of 0 gives "AA==".
    const std::uint32_t bits = (held_[0] << 16) | (heldCount_ == 2 ? held_[1] << 8 : 0);
    const char last[] = {alphabet[(bits >> 18) & 0x3F], alphabet[(bits >> 12) & 0x3F],
                         heldCount_ == 2 ? alphabet[(bits >> 6) & 0x3F] : '=', '='};
    out_.append(last, 4);
    heldCount_ = 0;
}

std::string EncodeBase64(std::span<const std::uint8_t> bytes) {
    std::string out;
    // Rounds up to whole groups: 4 bytes give 6 / 3 * 4 = 8 characters.
    out.reserve((bytes.size() + 2) / 3 * 4);
    Base64Writer writer(out);
    for (const std::uint8_t byte : bytes) {
        writer.Put(byte);
    }
    writer.Finish();
    return out;
}

std::vector<std::uint8_t> DecodeBase64(std::string_view text) {
    if (text.size() % 4 != 0) {
        Reject("length " + std::to_string(text.size()) + " is not a multiple of four");
    }
    std::size_t padding = 0;
    if (!text.empty() && text.back() == '=') {
        // The length is a multiple of four and not zero here, so there is a character before the
        // last.
        padding = text[text.size() - 2] == '=' ? 2 : 1;
    }
    std::vector<std::uint8_t> out;
    out.reserve(text.size() / 4 * 3);
    // A padded last group yields fewer than three bytes and is handled after the loop.
    const std::size_t fullGroups = text.size() / 4 - (padding > 0 ? 1 : 0);
    std::size_t at = 0;
    for (std::size_t group = 0; group < fullGroups; ++group, at += 4) {
        const std::uint32_t bits = (SextetAt(text, at) << 18) | (SextetAt(text, at + 1) << 12) |
                                   (SextetAt(text, at + 2) << 6) | SextetAt(text, at + 3);
        out.push_back(static_cast<std::uint8_t>(bits >> 16));
        out.push_back(static_cast<std::uint8_t>(bits >> 8));
        out.push_back(static_cast<std::uint8_t>(bits));
    }
    if (padding == 2) {
        const std::uint32_t bits = (SextetAt(text, at) << 18) | (SextetAt(text, at + 1) << 12);
        // Two characters carry 12 bits but only 8 make the byte; the other four must be zero.
        // "AB==" leaves 0x1000 and is refused, since its byte 0 is written "AA==".
        if ((bits & 0xFFFF) != 0) {
            Reject("non-zero padding bits in the last group");
        }
        out.push_back(static_cast<std::uint8_t>(bits >> 16));
    } else if (padding == 1) {
        const std::uint32_t bits =
            (SextetAt(text, at) << 18) | (SextetAt(text, at + 1) << 12) | (SextetAt(text, at + 2) << 6);
        // Three characters carry 18 bits for two bytes, leaving two that must be zero: "AAB="
        // leaves 0x40 and is refused.
        if ((bits & 0xFF) != 0) {
            Reject("non-zero padding bits in the last group");
        }
        out.push_back(static_cast<std::uint8_t>(bits >> 16));
        out.push_back(static_cast<std::uint8_t>(bits >> 8));
    }
    return out;
}

}  // namespace Platform::Serialization
