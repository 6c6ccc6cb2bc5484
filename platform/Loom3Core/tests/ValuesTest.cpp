/*
 * Checks the value types and text helpers that work without a running engine: hashed names,
 * numbers and rectangles as text, string edges, a fixed array and singletons. The number tests
 * take std::from_chars as the reference: one helper reads a text with it, another compares that
 * with parse, and fixed lists and generated texts go through both. Errors that are logged and not
 * thrown are counted with LogWatch::takeErrors, which also removes them, so each count covers only
 * what came since the last one.
 */
#include "Loom/FixedArray.h"
#include "Loom/Singleton.h"
#include "Loom/StringUtil.h"
#include "Loom/TextForm.h"
#include "support/LogWatch.h"

#include <gmock/gmock.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

using namespace Loom;
using testing::ElementsAre;
using testing::StrEq;
using testing::ThrowsMessage;

namespace {

// Reads a text and writes the value back, so a text that is refused shows up as the written form
// of the type's fallback.
template <class T>
std::string reread(const char* text) {
    return toString(fromString<T>(text));
}

TEST(ObjectNameTest, TheIdIsTheSdbmHashAndFindsItsText) {
    EXPECT_EQ(ObjectName("EventKeyPressed").getName(), 0x67a0659du);
    EXPECT_EQ(ObjectName("EventMouseMoved").getName(), 0x8ddc3e08u);
    // An id does not contain its text. It can be turned back because a name was made from that
    // text before; an id that no text has claimed is written in hexadecimal.
    EXPECT_EQ(ObjectName(0x8ddc3e08u).toString(), "EventMouseMoved");
    EXPECT_EQ(ObjectName(0xabcdu).toString(), "0xabcd");

    EXPECT_EQ(ObjectName(""), ObjectName::EMPTY);
    EXPECT_NE(ObjectName::DEFAULT, ObjectName::EMPTY);
    EXPECT_EQ(ObjectName::DEFAULT.toString(), "");
}

// Each step is hash * 65599 + byte, modulo 2^32, since 64 + 65536 - 1 = 65599. For "bc" that is 98
// * 65599 + 99 = 6428801. Every third byte is 0xE9, which must count as 233 and not as a negative
// char.
TEST(ObjectNameTest, TextsOfEveryLengthHashAsByteByByte) {
    std::string text;
    for (int length = 0; length < 40;
         ++length, text += static_cast<char>(length % 3 == 0 ? 0xE9 : 'a' + length)) {
        std::uint32_t hash = 0;
        for (const unsigned char byte : text)
            hash = byte + (hash << 6) + (hash << 16) - hash;
        EXPECT_EQ(ObjectName(text).getName(), hash) << text;
        // The same text again: the second lookup meets a name that is already known and must give
        // the same id.
        EXPECT_EQ(ObjectName(text).getName(), hash) << text << ", known";
    }
}

TEST(ObjectNameTest, EveryNameKeepsItsTextAmongMany) {
    std::vector<ObjectName> names;
    for (int index = 0; index < 20000; ++index)
        names.emplace_back("many" + std::to_string(index));
    for (int index = 0; index < 20000; ++index) {
        const std::string text = "many" + std::to_string(index);
        // Made from the number alone, so the text has to come from what the first loop stored,
        // however much the store has grown since.
        ASSERT_EQ(ObjectName(names[index].getName()).toString(), text);
        ASSERT_EQ(ObjectName(text), names[index]);
    }
    EXPECT_EQ(ObjectName(0xabcdu).toString(), "0xabcd");
    EXPECT_EQ(ObjectName::EMPTY.toString(), "");

    // Two texts of one length with one id: the first keeps it.
    const ObjectName first("tsfsujhri");
    const ObjectName second("qvaoaazja");
    EXPECT_EQ(second, first);
    EXPECT_EQ(second.toString(), "tsfsujhri");
    // A clash is logged and does not throw. The later name takes over the earlier text, and using
    // the earlier text again logs nothing.
    EXPECT_EQ(LogWatch::takeErrors("The names 'tsfsujhri' and 'qvaoaazja' have the same id"), 1);
    EXPECT_EQ(ObjectName("tsfsujhri"), first);
    EXPECT_EQ(LogWatch::takeErrors("have the same id"), 0);
    EXPECT_EQ(ObjectName("qvaoaazja"), first); // and again, not from what was learnt of the first
    EXPECT_EQ(LogWatch::takeErrors("have the same id"), 1);
}

TEST(TextFormTest, FloatsSurviveTheRoundTrip) {
    // 0.7 and 1/3 have no exact binary form, so they come back equal only if enough digits are
    // written. The others are a tiny negative, the largest finite float and 2^24.
    for (const float value : {0.7f, 1.0f / 3, -1e-20f, 3.4028235e38f, 16777216.0f})
        EXPECT_EQ(fromString<float>(toString(value)), value);
}

TEST(TextFormTest, FloatsReadAsTheStandardLibraryReadsThem) {
    for (const char* text :
         {"0",   "-0",   "32",  "-10", "007", "9999999", "-9999999", "16777217", "123456789", "2.5", "-0.125",
          "1e3", "5E-1", "12.", "3e",  "inf", "-",       "+1",       "",         "12px",      "0x10"}) {
        const std::string_view whole(text);
        float expected = 42;
        const auto [end, error] = std::from_chars(whole.data(), whole.data() + whole.size(), expected);
        // from_chars is content with a leading number, so "12px" gives 12 and stops at the p. Only
        // a text that is used up to its end counts as a number here.
        const bool isNumber = error == std::errc() && end == whole.data() + whole.size();

        float value = 42;
        EXPECT_EQ(parse(text, value), isNumber) << text;
        // A refused text must leave the variable as it was, at 42.
        EXPECT_EQ(value, isNumber ? expected : 42) << text;
        // -0 and 0 compare equal, so the sign needs a check of its own.
        EXPECT_EQ(std::signbit(value), isNumber && std::signbit(expected)) << text;
    }
}

/// The numbers as the standard library reads them, with blanks, control characters and commas between
/// them; none unless the whole text is exactly that many.
template <std::size_t Count>
std::optional<std::array<float, Count>> readWithFromChars(std::string_view text) {
    // The cast keeps bytes from 0x80 up from turning negative where char is signed, which would
    // make separators of them.
    const auto isSeparator = [](char byte) { return byte == ',' || static_cast<unsigned char>(byte) <= ' '; };
    const char* at = text.data();
    const char* const end = at + text.size();
    std::array<float, Count> numbers{};
    for (float& number : numbers) {
        while (at != end && isSeparator(*at))
            ++at;
        // No separator is required between two numbers: "1-2" reads as 1 and then -2, because the
        // first number ends at the minus sign.
        const auto [next, error] = std::from_chars(at, end, number);
        if (error != std::errc())
            return std::nullopt;
        at = next;
    }
    while (at != end && isSeparator(*at))
        ++at;
    // Whatever is left makes the text wrong, be it a ninth number of a rectangle or letters.
    if (at != end)
        return std::nullopt;
    return numbers;
}

// Reads the text with parse and with the reference, and demands the same verdict and the same
// bits. If both refuse it, the value must still equal the initial one, so a reader that fills in
// some parts before it fails is caught. The assertion leaves this helper only; the caller goes on
// with its next text unless it asks HasFailure.
template <std::size_t Count, class Value>
void expectReadAsFromChars(std::string_view text, Value initial,
                           std::array<float, Count> (*numbersOf)(const Value&)) {
    const auto expected = readWithFromChars<Count>(text);
    Value value = initial;
    ASSERT_EQ(parse(text, value), expected.has_value()) << text;
    const std::array<float, Count> numbers = numbersOf(value);
    const std::array<float, Count> wanted = expected ? *expected : numbersOf(initial);
    for (std::size_t index = 0; index < Count; ++index) // the same bits: the same sign, and nan too
        EXPECT_EQ(std::bit_cast<std::uint32_t>(numbers[index]), std::bit_cast<std::uint32_t>(wanted[index]))
            << text << " #" << index;
}

// Forms of a number, right and wrong, each also read as the first of a pair.
constexpr const char* kFloats[] = {
    "0",
    "-0",
    "-0.0",
    "32",
    "-10",
    "0.5",
    "-0.125",
    "3.14159",
    "0.1",
    "0.3",
    "123.456",
    "007.50",
    "1.000000",
    "9999999",
    "16777216",
    "16777217",
    "1677721.6",
    "1677721.7",
    "99999.9999",
    "0.000000001",
    "0.0000000001",
    "123456789",
    "1234567890123",
    "8388607.5",
    "0.333333333",
    "1e3",
    "2.5E-3",
    "1e",
    "12.",
    ".5",
    "-.5",
    "+1",
    "--1",
    "1.2.3",
    " 7 ",
    "\t8\n",
    ",9,",
    "inf",
    "nan",
    "-",
    "",
    ",",
    "0x10",
    "1,5",
    "1 5",
    "12px",
    "1-2",
};

// Forms of a rectangle, and of its size as a vector.
constexpr const char* kRectangles[] = {
    "0,0 0,0 0,32 0,32",
    "0.5,-10 0,20 1,0 -0.25,3.5",
    " 0.25 , 12  0.75,-3 1,1\t0,0 ",
    "1e2,0 0,0 0,0 0,0",
    "0,0 0,0 0,0",
    "0,0 0,0 0,0 0,0 0",
    "1-2 3 4 5 6 7 8",
    "0.1,0.2 0.3,0.4 0.5,0.6 0.7,0.8",
    "-0,-0 -0,-0 -0,-0 -0,-0",
    "12px 0 0 0 0 0 0 0",
    "16777217,0 0,0 0,0 0,0",
    "0.123456789,1 2 3 4 5 6 7",
    "1. 2 3 4 5 6 7 8",
    "0,0 0,0 0,0 0,.5",
};

TEST(TextFormTest, NumbersOfEveryFormReadAsTheStandardLibraryReadsThem) {
    for (const char* text : kFloats) {
        // The value type is spelled out because it could not be deduced: 42 is an int, and a
        // lambda converts to the function pointer only when the parameter type is already fixed.
        expectReadAsFromChars<1, float>(text, 42, [](const float& value) { return std::array{value}; });
        // As the first of a pair, "32" becomes "32 0.5" and must give 32 and 0.5, so a number must
        // also end properly in front of more text. A refused pair stays at 7 and 8.
        expectReadAsFromChars<2, Ogre::Vector2>(std::string(text) + " 0.5", Ogre::Vector2(7, 8),
                                                [](const Ogre::Vector2& value) {
                                                    return std::array{value.x, value.y};
                                                });
    }

    const auto numbersOfRectangle = [](const URect& value) {
        return std::array{value.left.scale,   value.left.offset,   value.top.scale,    value.top.offset,
                          value.size.x.scale, value.size.x.offset, value.size.y.scale, value.size.y.offset};
    };
    const auto numbersOfVector = [](const UVector2& value) {
        return std::array{value.x.scale, value.x.offset, value.y.scale, value.y.offset};
    };
    // Eight different numbers, so that a part that is overwritten or swapped after a refusal
    // shows.
    const URect someRectangle{{1, 2}, {3, 4}, {{5, 6}, {7, 8}}};
    for (const char* text : kRectangles) {
        expectReadAsFromChars<8, URect>(text, someRectangle, +numbersOfRectangle);
        // These texts hold more than four numbers or a malformed one, so the vector has to refuse
        // each of them and keep 5, 6, 7 and 8.
        expectReadAsFromChars<4, UVector2>(text, someRectangle.size, +numbersOfVector);
    }
}

TEST(TextFormTest, DecimalsOfAnyLengthReadAsTheStandardLibraryReadsThem) {
    // A fixed seed gives the same texts on every run, so a failure can be repeated. The generator
    // returns the upper 31 bits of its state, as the low bits of such a sequence repeat after
    // short periods.
    std::uint64_t state = 1;
    const auto next = [&state] {
        state = state * 6364136223846793005u + 1442695040888963407u;
        return static_cast<unsigned>(state >> 33);
    };
    for (int round = 0; round < 20000; ++round) {
        std::string text = next() % 4 == 0 ? "-" : "";
        const unsigned wholeDigits = 1 + next() % 9;
        for (unsigned digit = 0; digit < wholeDigits; ++digit)
            text += static_cast<char>('0' + next() % 10);
        // With one to nine digits before the point and up to ten after it, a text has at most 19
        // digits. No decimals means no point either.
        if (const unsigned decimals = next() % 11; decimals > 0) {
            text += '.';
            for (unsigned digit = 0; digit < decimals; ++digit)
                text += static_cast<char>('0' + next() % 10);
        }
        expectReadAsFromChars<1, float>(text, 42, [](const float& value) { return std::array{value}; });
        // Stops at the first text that differs, which would otherwise be followed by thousands of
        // similar reports.
        if (HasFailure())
            break;
    }
}

TEST(TextFormTest, RectanglesOfWholeNumbersReadAsTheStandardLibraryReadsThem) {
    // Around the 62 bytes and the nine digits that the quick reader takes, and the integers above 2^24, which
    // a float does not all hold.
    std::uint64_t state = 7;
    const auto next = [&state] {
        state = state * 6364136223846793005u + 1442695040888963407u;
        return static_cast<unsigned>(state >> 33);
    };
    // The zero byte needs its length given, since a view made from a plain literal would end
    // before it.
    const std::string_view kSeparators[] = {" ", ",", "  ", ", ", "\t", "\n", {"\0", 1}};
    const URect initial{{1, 2}, {3, 4}, {{5, 6}, {7, 8}}};
    for (int round = 0; round < 20000; ++round) {
        std::string text = next() % 8 == 0 ? " " : "";
        const unsigned count = 7 + next() % 3; // one too few, as many, one too many
        for (unsigned number = 0; number < count; ++number) {
            if (number > 0)
                text += kSeparators[next() % std::size(kSeparators)];
            if (next() % 16 == 0)
                text += '-';
            // Three numbers in four have one or two digits, and the rest have up to nine. Eight
            // digits are enough to pass 2^24: 16777217 has to become 16777216, as the reference
            // rounds it.
            const unsigned digits = next() % 4 == 0 ? 1 + next() % 9 : 1 + next() % 2;
            for (unsigned digit = 0; digit < digits; ++digit)
                text += static_cast<char>('0' + next() % 10);
        }
        // A comma at the end is a separator like any other and must not make the text wrong.
        if (next() % 8 == 0)
            text += ',';
        expectReadAsFromChars<8, URect>(text, initial, [](const URect& value) {
            return std::array{value.left.scale,   value.left.offset,  value.top.scale,
                              value.top.offset,   value.size.x.scale, value.size.x.offset,
                              value.size.y.scale, value.size.y.offset};
        });
        if (HasFailure())
            break;
    }
}

// Covers the fallback of each type as well as its forms: false, 0, a zero vector, but white for a
// colour. A colour of three numbers gets an alpha of 1. A size may be read with an x or a blank
// between its numbers and is written with the x.
TEST(TextFormTest, EachTypeReadsItsFormsAndFallsBackOnOthers) {
    const struct {
        std::string result;
        const char* expected;
    } cases[] = {
        {reread<bool>(" 1"), "true"},
        {reread<bool>("yes"), "false"},
        {reread<unsigned>("0x31"), "49"},
        {reread<unsigned>("-1"), "0"},
        {reread<int>("12px"), "0"},
        {reread<Rect2D>("1600 x 1200"), "1600x1200"},
        {reread<Rect2D>("2048 1024"), "2048x1024"},
        {reread<Ogre::Vector2>("1"), "0 0"},
        {reread<Ogre::Vector4>("1 2 3 4 5"), "0 0 0 0"},
        {reread<Ogre::ColourValue>("0 0.5 0"), "0 0.5 0 1"},
        {reread<Ogre::ColourValue>("0.25 0.5 0 0.75"), "0.25 0.5 0 0.75"},
        {reread<Ogre::ColourValue>("red"), "1 1 1 1"},
        {reread<UVector2>("0.5 -10 0 20"), "0.5,-10 0,20"},
        {reread<URect>("0,1 0,2 1,3 1,4"), "0,1 0,2 1,3 1,4"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.result, c.expected);
}

TEST(StringUtilTest, EdgesOfTheTextAreHandled) {
    EXPECT_THAT(StringUtil::split(":a::bc", ':'), ElementsAre("a", "bc"));
    // Inserted text is not searched again; otherwise replacing "a" by "aa" would never end.
    EXPECT_EQ(StringUtil::replace("aaa", "a", "aa"), "aaaaaa");
    EXPECT_EQ(StringUtil::simplifyWhiteSpace("\t a \r\n b "), "a b");
    EXPECT_EQ(StringUtil::simplifyWhiteSpace("  "), "");
    EXPECT_EQ(StringUtil::removeTrailingDigits("b2b12"), "b2b");
    EXPECT_EQ(StringUtil::removeTrailingDigits("12"), "");
    // Only the first equals sign divides key from value, and the blanks around the value are
    // dropped.
    EXPECT_EQ(StringUtil::parseCommand(" key = a=b ").value, "a=b");
}

// The right and bottom edges are outside, so of two rectangles that touch, only one holds a point
// on the shared edge.
TEST(MathTest, ARectangleHoldsItsTopAndLeftEdgesOnly) {
    const Ogre::Vector2 corners[] = {{0, 0}, {10, 0}, {10, 5}, {0, 5}};
    EXPECT_TRUE(Math::contains(corners, {0, 0}));
    EXPECT_TRUE(Math::contains(corners, {9.9f, 4.9f}));
    EXPECT_FALSE(Math::contains(corners, {10, 2}));
    EXPECT_FALSE(Math::contains(corners, {5, 5}));
}

TEST(FixedArrayTest, ThrowsAtBothEndsAndKeepsTheOrder) {
    FixedArray32<int, 3> array;
    // The matcher calls what it is given and catches the exception itself, hence the lambda.
    EXPECT_THAT([&] { array.back(); }, ThrowsMessage<Exception>(StrEq("Array is empty")));
    for (const int value : {1, 2, 3})
        array.push_back(value);
    EXPECT_THAT([&] { array.push_back(4); },
                ThrowsMessage<MemoryAllocationException>(StrEq("Array is full")));

    // The argument is a value and not an index: removing 1 from 1, 2, 3 leaves 2, 3, while
    // removing at index 1 would leave 1, 3.
    array.remove(1);
    EXPECT_THAT(array, ElementsAre(2, 3));
}

TEST(SingletonTest, MisuseIsReported) {
    // A type local to this test has an instance slot of its own, so nothing else can have filled
    // it before the first access.
    struct Only : Singleton<Only> {};

    EXPECT_THROW(Only::getInstance(), Exception);
    {
        const Only first;
        // The second object is reported but still built. Both are destroyed at the end of the
        // block, the second one first, and just one of the two destructions finds nothing to
        // delete.
        const Only second;
    }
    EXPECT_EQ(LogWatch::takeErrors("Accessing a non-initialized Singleton object!"), 1);
    EXPECT_EQ(LogWatch::takeErrors("Tried to create already existing Singleton object"), 1);
    EXPECT_EQ(LogWatch::takeErrors("Tried to delete 0 Singleton"), 1);
}

} // namespace
