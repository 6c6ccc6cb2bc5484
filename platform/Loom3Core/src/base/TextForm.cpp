#include "Loom/TextForm.h"

#include "Loom/Bytes.h"
#include "Loom/StringUtil.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace Loom {
namespace {

/// Blanks, control characters and commas part the numbers of a text.
constexpr std::array<bool, 256> kSeparators = [] {
    std::array<bool, 256> separators{};
    for (std::size_t byte = 0; byte <= ' '; ++byte)
        separators[byte] = true;
    separators[','] = true;
    return separators;
}();

bool isSeparator(char byte) {
    return kSeparators[static_cast<unsigned char>(byte)];
}

/// The powers of ten that a float holds exactly.
constexpr std::array<float, 10> kPowersOfTen = {1, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f, 1e6f, 1e7f, 1e8f, 1e9f};

/// Reads the common form of the numbers of a layout, [-]digits[.digits] parted by blanks and commas, at a
/// fraction of the cost of from_chars and to the same floats: when the digits make an integer of at most
/// 2^24 and there are at most nine of them, the integer and the power of ten are floats exactly, so that
/// their quotient is rounded once, as from_chars rounds. False for any other text, which is then left to
/// the general reader, even when that would refuse it too.
template <std::size_t Count>
bool readPlainFloats(std::string_view text, std::array<float, Count>& values) {
    constexpr unsigned kMaxDigits = 9; // their integer fits in 32 bits
    constexpr std::size_t kMaxLength = 62;
    if (text.size() > kMaxLength)
        return false;
    // A copy with a blank after it, which ends the last number like any other, and a byte after that which
    // ends every run of separators, so that the loops need not look out for the end.
    std::array<char, kMaxLength + 2> bytes;
    Bytes::copy(bytes.data(), text.data(), text.size());
    bytes[text.size()] = ' ';
    bytes[text.size() + 1] = 'x';
    const auto* at = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* const end = at + text.size() + 1;
    const auto readDigits = [&at](std::uint32_t& digits) {
        for (unsigned digit = 0; (digit = *at - unsigned{'0'}) < 10; ++at)
            digits = 10 * digits + digit;
    };
    for (float& value : values) {
        while (kSeparators[*at])
            ++at;
        const bool isNegative = *at == '-';
        at += isNegative ? 1 : 0;
        // Most numbers of a layout have a single digit, such as each 0 or 1 of a UDim.
        if (const unsigned digit = *at - unsigned{'0'}; digit < 10 && kSeparators[at[1]]) {
            const auto magnitude = static_cast<float>(digit);
            value = isNegative ? -magnitude : magnitude;
            ++at;
            continue;
        }
        const unsigned char* const first = at;
        std::uint32_t digits = 0;
        readDigits(digits);
        std::size_t decimals = 0;
        if (*at == '.') {
            if (at == first)
                return false;
            const unsigned char* const point = at++;
            readDigits(digits);
            decimals = static_cast<std::size_t>(at - point - 1);
            if (decimals == 0)
                return false;
        }
        // Less one for the point, if any; none at all wraps round.
        const auto digitCount = static_cast<unsigned>(at - first) - (decimals != 0 ? 1 : 0);
        if (digitCount - 1 >= kMaxDigits || digits > std::uint32_t{1} << 24 || !kSeparators[*at])
            return false;
        const float magnitude = static_cast<float>(digits) / kPowersOfTen[decimals];
        value = isNegative ? -magnitude : magnitude;
    }
    while (kSeparators[*at])
        ++at;
    return at == end;
}

/// Takes numbers off the front of a text; blanks and commas part them.
class NumberReader {
public:
    explicit NumberReader(std::string_view text) : mNext(text.data()), mEnd(text.data() + text.size()) {}

    template <class Number>
    bool read(Number& value) {
        skipSeparators();
        const auto [next, error] = std::from_chars(mNext, mEnd, value);
        mNext = next;
        return error == std::errc();
    }

    bool atEnd() {
        skipSeparators();
        return mNext == mEnd;
    }

private:
    void skipSeparators() {
        while (mNext != mEnd && isSeparator(*mNext))
            ++mNext;
    }

    const char* mNext;
    const char* mEnd;
};

/// Sets all the numbers or none.
template <class Number, class... Others>
bool parseNumbers(std::string_view text, Number& first, Others&... others) {
    std::array<Number, 1 + sizeof...(Others)> numbers{};
    bool isRead = false;
    if constexpr (std::is_same_v<Number, float>)
        isRead = readPlainFloats(text, numbers);
    if (!isRead) {
        NumberReader reader(text);
        for (Number& number : numbers) {
            if (!reader.read(number))
                return false;
        }
        if (!reader.atEnd())
            return false;
    }

    auto next = numbers.begin();
    first = *next;
    ((others = *++next), ...);
    return true;
}

template <class... Values>
std::string joined(const Values&... values) {
    std::string text;
    ((text += toString(values), text += ' '), ...);
    text.pop_back();
    return text;
}

} // namespace

std::string toString(bool value) {
    return value ? "true" : "false";
}
std::string toString(int value) {
    return std::to_string(value);
}
std::string toString(unsigned value) {
    return std::to_string(value);
}

std::string toString(float value) {
    std::array<char, 32> text{};
    return {text.data(), std::to_chars(text.begin(), text.end(), value).ptr};
}

std::string toString(const std::string& value) {
    return value;
}
std::string toString(const ObjectName& value) {
    return value.toString();
}
std::string toString(const Ogre::Vector2& value) {
    return joined(value.x, value.y);
}
std::string toString(const Ogre::Vector3& value) {
    return joined(value.x, value.y, value.z);
}
std::string toString(const Ogre::Vector4& value) {
    return joined(value.x, value.y, value.z, value.w);
}
std::string toString(const Ogre::ColourValue& value) {
    return joined(value.r, value.g, value.b, value.a);
}
std::string toString(const Ogre::Radian& value) {
    return toString(value.valueRadians());
}
std::string toString(const Ogre::Degree& value) {
    return toString(value.valueDegrees());
}
std::string toString(const Rect2D& value) {
    return toString(value.width) + 'x' + toString(value.height);
}
std::string toString(const UDim& value) {
    return toString(value.scale) + ',' + toString(value.offset);
}
std::string toString(const UVector2& value) {
    return joined(value.x, value.y);
}
std::string toString(const URect& value) {
    return joined(value.left, value.top, value.size);
}

bool parse(std::string_view text, bool& value) {
    text = StringUtil::trim(text);
    const bool isTrue = text == "true" || text == "1";
    if (!isTrue && text != "false" && text != "0")
        return false;
    value = isTrue;
    return true;
}

bool parse(std::string_view text, int& value) {
    return parseNumbers(text, value);
}

bool parse(std::string_view text, unsigned& value) {
    text = StringUtil::trim(text);
    if (!text.starts_with("0x"))
        return parseNumbers(text, value);

    unsigned number = 0;
    const char* const end = text.data() + text.size();
    const auto [next, error] = std::from_chars(text.data() + 2, end, number, 16);
    if (error != std::errc() || next != end)
        return false;
    value = number;
    return true;
}

bool parse(std::string_view text, float& value) {
    return parseNumbers(text, value);
}

bool parse(std::string_view text, std::string& value) {
    value = text;
    return true;
}

bool parse(std::string_view text, ObjectName& value) {
    value = text;
    return true;
}

bool parse(std::string_view text, Ogre::Vector2& value) {
    return parseNumbers(text, value.x, value.y);
}
bool parse(std::string_view text, Ogre::Vector3& value) {
    return parseNumbers(text, value.x, value.y, value.z);
}
bool parse(std::string_view text, Ogre::Vector4& value) {
    return parseNumbers(text, value.x, value.y, value.z, value.w);
}

bool parse(std::string_view text, Ogre::ColourValue& value) {
    // Most are written with their alpha, as toString() writes them.
    if (parseNumbers(text, value.r, value.g, value.b, value.a))
        return true;
    if (!parseNumbers(text, value.r, value.g, value.b))
        return false;
    value.a = 1;
    return true;
}

bool parse(std::string_view text, Ogre::Radian& value) {
    float radians = value.valueRadians();
    const bool isNumber = parse(text, radians);
    value = Ogre::Radian(radians);
    return isNumber;
}

bool parse(std::string_view text, Ogre::Degree& value) {
    float degrees = value.valueDegrees();
    const bool isNumber = parse(text, degrees);
    value = Ogre::Degree(degrees);
    return isNumber;
}

bool parse(std::string_view text, Rect2D& value) {
    return parseNumbers(StringUtil::replace(text, "x", " "), value.width, value.height);
}

bool parse(std::string_view text, UDim& value) {
    return parseNumbers(text, value.scale, value.offset);
}

bool parse(std::string_view text, UVector2& value) {
    return parseNumbers(text, value.x.scale, value.x.offset, value.y.scale, value.y.offset);
}

bool parse(std::string_view text, URect& value) {
    return parseNumbers(text, value.left.scale, value.left.offset, value.top.scale, value.top.offset,
                        value.size.x.scale, value.size.x.offset, value.size.y.scale, value.size.y.offset);
}

} // namespace Loom
