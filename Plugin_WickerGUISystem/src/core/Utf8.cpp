/*
 * Converts between UTF-8 bytes and character numbers, and finds where a character begins. decode()
 * in the header handles single-byte characters itself and leaves the rest to decodeSequence(). A
 * sequence that is refused there counts as one stray byte, so a walk through the text moves on by
 * at least one byte.
 */
#include "core/Utf8.h"

#include <bit>

namespace Wicker::GUI::Utf8 {
namespace {

// The bytes after the first read 10xxxxxx.
constexpr unsigned kTrailMark = 0x80;
constexpr unsigned kTrailValue = 0x3F;
constexpr unsigned kTrailBits = 6;

} // namespace

Character decodeSequence(std::string_view text, std::size_t position) {
    constexpr Character kStrayByte{kInvalid, 1};
    constexpr unsigned char kLowestLeadByte = 0xC2;

    // The first byte starts with as many ones as there are bytes.
    const auto first = static_cast<unsigned char>(text[position]);
    const auto length = static_cast<unsigned>(std::countl_one(first));
    // Bytes from 0x80 to 0xBF only continue a character, and 0xC0 and 0xC1 could only start
    // needlessly long forms. The length is checked against the rest of the text before any further
    // byte is read.
    if (first < kLowestLeadByte || length > 4 || length > text.size() - position)
        return kStrayByte;

    // For E2 82 AC the length is 3 and the first byte leaves 2; the others make it 0x82 and then
    // 0x20AC.
    char32_t code = first & (0x7Fu >> length);
    for (const unsigned char byte : text.substr(position + 1, length - 1)) {
        if ((byte & ~kTrailValue) != kTrailMark)
            return kStrayByte;
        code = code << kTrailBits | (byte & kTrailValue);
    }
    return {code, length};
}

std::string encode(char32_t code) {
    const bool isSurrogate = code >= 0xD800 && code <= 0xDFFF;
    if (isSurrogate || code > kLastCharacter)
        return {};
    if (code < 0x80)
        return {static_cast<char>(code)};

    const unsigned length = code < 0x800 ? 2 : code < 0x10000 ? 3 : 4;
    std::string bytes(length, '\0');
    // Filled from the back, six bits a byte, until the bits left in code fit beside the length
    // mark: 0x20AC gives AC, 82 and then E2.
    for (unsigned i = length - 1; i > 0; --i, code >>= kTrailBits)
        bytes[i] = static_cast<char>(kTrailMark | (code & kTrailValue));
    bytes[0] = static_cast<char>(0xFF00u >> length | code);
    return bytes;
}

// Walks from the start of the text, so that stray bytes are split just as decode() splits them.
std::size_t findCharacterStart(std::string_view text, std::size_t position) {
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t next = start + decode(text, start).length;
        if (next > position)
            break;
        start = next;
    }
    return start;
}

} // namespace Wicker::GUI::Utf8
