#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Wicker::GUI::Utf8 {

/// What a byte that starts no well-formed character reads as; its length is 1.
inline constexpr char32_t kInvalid = 0xFFFFFFFF;
inline constexpr char32_t kLastCharacter = 0x10FFFF;

struct Character {
    char32_t code;
    /// In bytes.
    unsigned length;
};

Character decodeSequence(std::string_view text, std::size_t position);

/// The position must lie within the text.
inline Character decode(std::string_view text, std::size_t position) {
    const auto first = static_cast<unsigned char>(text[position]);
    return first < 0x80 ? Character{first, 1} : decodeSequence(text, position);
}

/// Empty for a number that is no character.
std::string encode(char32_t code);

/// The start of the character that holds the byte; the text's length for a position beyond it.
std::size_t findCharacterStart(std::string_view text, std::size_t position);

} // namespace Wicker::GUI::Utf8
