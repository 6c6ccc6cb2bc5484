/*
 * Finds where a text ends and decodes the characters that the inline getTextChar cannot read from
 * one byte. The constructor cuts the view at the first zero character and sets the unit length, by
 * which decodeSequence later picks UTF-16 or UTF-8. The bytes are viewed, not copied, so they must
 * outlive the object.
 */
#include "core/EncodedText.h"

namespace Wicker::GUI {
namespace {

constexpr unsigned kUtf16Unit = 2;

/// Zero past the last whole unit.
char32_t readUtf16Unit(std::string_view bytes, std::size_t position) {
    if (position + kUtf16Unit > bytes.size())
        return 0;
    const auto byte = [&](std::size_t index) -> char32_t { return static_cast<unsigned char>(bytes[index]); };
    // Low byte first: 3D D8 reads as 0xD83D.
    return byte(position) | byte(position + 1) << 8;
}

Utf8::Character decodeUtf16(std::string_view bytes, std::size_t position) {
    // A character from 0x10000 on is a high and a low surrogate, each of which carries ten bits.
    constexpr char32_t kHighSurrogate = 0xD800;
    constexpr char32_t kLowSurrogate = 0xDC00;
    constexpr char32_t kValue = 0x3FF;

    const char32_t first = readUtf16Unit(bytes, position);
    const char32_t second = readUtf16Unit(bytes, position + kUtf16Unit);
    const char32_t kind = first & ~kValue;
    // The pair D83D DE00 gives 0x10000 + 0xF600 = 0x1F600, four bytes long.
    if (kind == kHighSurrogate && (second & ~kValue) == kLowSurrogate)
        return {0x10000 + ((first & kValue) << 10 | (second & kValue)), 2 * kUtf16Unit};
    // A lone surrogate takes up one unit, so reading goes on right after it.
    return {kind == kHighSurrogate || kind == kLowSurrogate ? Utf8::kInvalid : first, kUtf16Unit};
}

} // namespace

EncodedText::EncodedText(std::string_view bytes, TextEncoding encoding) {
    if (encoding == TextEncoding::Utf16) {
        std::size_t length = 0;
        // Ends at the text's end too, and drops an odd last byte.
        while (readUtf16Unit(bytes, length) != 0)
            length += kUtf16Unit;
        mBytes = bytes.substr(0, length);
        mUnitLength = kUtf16Unit;
    } else {
        mBytes = bytes.substr(0, bytes.find('\0'));
        mSingleByteCodes = encoding == TextEncoding::Utf8 ? 0x80 : 0x100;
    }
}

Utf8::Character EncodedText::decodeSequence(std::size_t position) const {
    return mUnitLength == kUtf16Unit ? decodeUtf16(mBytes, position) : Utf8::decodeSequence(mBytes, position);
}

} // namespace Wicker::GUI
