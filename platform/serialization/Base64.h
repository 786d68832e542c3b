#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Serialization {

// Standard Base64 (the RFC 4648 alphabet "A-Za-z0-9+/", "=" padding, no line
// breaks).

// The Base64 text of bytes; its length is always a multiple of four.
std::string EncodeBase64(std::span<const std::uint8_t> bytes);

// Appends the Base64 text of bytes given one at a time to a string the caller
// keeps, so bytes made on the fly need no buffer of their own. The text is
// that of EncodeBase64 for the same bytes once Finish() has run.
class Base64Writer {
public:
    explicit Base64Writer(std::string& out) : out_(out) {}

    void Put(std::uint8_t byte) {
        held_[heldCount_++] = byte;
        if (heldCount_ == held_.size()) {
            WriteGroups();
        }
    }
    // Puts each byte of `bytes` followed by a zero byte, as Put would: the
    // UTF-16LE bytes of ASCII text. Three bytes make two whole groups, whose
    // eight characters come straight from tables, written at once.
    void PutZeroExtended(std::string_view bytes);
    // Writes what is held, the last, partial group with its "=" padding. Call it once, last.
    void Finish();

private:
    // Encodes the whole groups of three held bytes, keeping the rest.
    void WriteGroups();

    std::string& out_;
    // Bytes are encoded a block at a time, in a tight loop.
    std::array<std::uint8_t, 192> held_{};
    std::size_t heldCount_ = 0;
};

// The bytes of Base64 text. Strict: the text must be canonical, exactly what
// EncodeBase64 gives for some bytes; whitespace, a length that is not a
// multiple of four, a character outside the alphabet, misplaced padding or
// non-zero padding bits throw EncodingError.
std::vector<std::uint8_t> DecodeBase64(std::string_view text);

}  // namespace Platform::Serialization
