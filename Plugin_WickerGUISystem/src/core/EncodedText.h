#pragma once

#include "core/Utf8.h"

namespace Wicker::GUI {

enum class TextEncoding {
    /// Each byte is the character of its number, as in Latin-1.
    SingleBytes,
    Utf8,
    /// Little-endian.
    Utf16,
};

/// A text as a font reads it: up to its first zero character. Positions are those of bytes.
class EncodedText {
public:
    EncodedText(std::string_view bytes, TextEncoding encoding);

    std::size_t getTextLength() const { return mBytes.size(); }
    /// The bytes of an ASCII character.
    unsigned getUnitLength() const { return mUnitLength; }

    // The position must be that of a unit within the text.

    /// A unit that starts no well-formed character reads as Utf8::kInvalid.
    Utf8::Character getTextChar(std::size_t position) const {
        const auto first = static_cast<unsigned char>(mBytes[position]);
        if (first < mSingleByteCodes) [[likely]]
            return {first, 1};
        return decodeSequence(position);
    }

    bool holdsAt(std::size_t position, char ascii) const {
        return mBytes[position] == ascii && (mUnitLength == 1 || mBytes[position + 1] == '\0');
    }

private:
    Utf8::Character decodeSequence(std::size_t position) const;

    std::string_view mBytes;
    unsigned mUnitLength = 1;
    unsigned mSingleByteCodes = 0; // a byte below this is a character by itself
};

} // namespace Wicker::GUI
