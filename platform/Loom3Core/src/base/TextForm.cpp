#include "Loom/TextForm.h"

#include "Loom/StringUtil.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <type_traits>

namespace Loom {
namespace {

/// Takes numbers off the front of a text; blanks and commas part them.
class NumberReader {
public:
    explicit NumberReader(std::string_view text) : mNext(text.data()), mEnd(text.data() + text.size()) {}

    template <class Number>
    bool read(Number& value) {
        skipSeparators();
        if constexpr (std::is_same_v<Number, float>) {
            if (readWholeFloat(value))
                return true;
        }
        const auto [next, error] = std::from_chars(mNext, mEnd, value);
        mNext = next;
        return error == std::errc();
    }

    bool atEnd() {
        skipSeparators();
        return mNext == mEnd;
    }

private:
    /// Most numbers of a layout are whole and short, and converting those is exact: the same float as
    /// from_chars gives, at a tenth of its cost. Anything else is left to from_chars.
    bool readWholeFloat(float& value) {
        constexpr int kMaxDigits = 7; // below 2^24, where every integer is a float
        const char* at = mNext;
        const bool isNegative = at != mEnd && *at == '-';
        at += isNegative ? 1 : 0;
        std::int32_t number = 0;
        int digits = 0;
        for (; at != mEnd && *at >= '0' && *at <= '9'; ++at, ++digits) {
            if (digits == kMaxDigits)
                return false;
            number = 10 * number + (*at - '0');
        }
        if (digits == 0 || (at != mEnd && (*at == '.' || *at == 'e' || *at == 'E')))
            return false;
        const auto magnitude = static_cast<float>(number);
        value = isNegative ? -magnitude : magnitude;
        mNext = at;
        return true;
    }

    void skipSeparators() {
        while (mNext != mEnd && (*mNext == ',' || static_cast<unsigned char>(*mNext) <= ' '))
            ++mNext;
    }

    const char* mNext;
    const char* mEnd;
};

/// Sets all the numbers or none.
template <class Number, class... Others>
bool parseNumbers(std::string_view text, Number& first, Others&... others) {
    NumberReader reader(text);
    std::array<Number, 1 + sizeof...(Others)> numbers{};
    for (Number& number : numbers) {
        if (!reader.read(number))
            return false;
    }
    if (!reader.atEnd())
        return false;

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
    if (!parseNumbers(text, value.r, value.g, value.b))
        return parseNumbers(text, value.r, value.g, value.b, value.a);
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
