#include "Loom/FixedArray.h"
#include "Loom/Singleton.h"
#include "Loom/StringUtil.h"
#include "Loom/TextForm.h"
#include "support/LogWatch.h"

#include <gmock/gmock.h>

#include <charconv>
#include <cmath>

using namespace Loom;
using testing::ElementsAre;
using testing::StrEq;
using testing::ThrowsMessage;

namespace {

template <class T>
std::string reread(const char* text) {
    return toString(fromString<T>(text));
}

TEST(ObjectNameTest, TheIdIsTheSdbmHashAndFindsItsText) {
    EXPECT_EQ(ObjectName("EventKeyPressed").getName(), 0x67a0659du);
    EXPECT_EQ(ObjectName("EventMouseMoved").getName(), 0x8ddc3e08u);
    EXPECT_EQ(ObjectName(0x8ddc3e08u).toString(), "EventMouseMoved");
    EXPECT_EQ(ObjectName(0xabcdu).toString(), "0xabcd");

    EXPECT_EQ(ObjectName(""), ObjectName::EMPTY);
    EXPECT_NE(ObjectName::DEFAULT, ObjectName::EMPTY);
    EXPECT_EQ(ObjectName::DEFAULT.toString(), "");
}

TEST(TextFormTest, FloatsSurviveTheRoundTrip) {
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
        const bool isNumber = error == std::errc() && end == whole.data() + whole.size();

        float value = 42;
        EXPECT_EQ(parse(text, value), isNumber) << text;
        EXPECT_EQ(value, isNumber ? expected : 42) << text;
        EXPECT_EQ(std::signbit(value), isNumber && std::signbit(expected)) << text;
    }
}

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
        {reread<Ogre::ColourValue>("red"), "1 1 1 1"},
        {reread<UVector2>("0.5 -10 0 20"), "0.5,-10 0,20"},
        {reread<URect>("0,1 0,2 1,3 1,4"), "0,1 0,2 1,3 1,4"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.result, c.expected);
}

TEST(StringUtilTest, EdgesOfTheTextAreHandled) {
    EXPECT_THAT(StringUtil::split(":a::bc", ':'), ElementsAre("a", "bc"));
    EXPECT_EQ(StringUtil::replace("aaa", "a", "aa"), "aaaaaa");
    EXPECT_EQ(StringUtil::simplifyWhiteSpace("\t a \r\n b "), "a b");
    EXPECT_EQ(StringUtil::simplifyWhiteSpace("  "), "");
    EXPECT_EQ(StringUtil::removeTrailingDigits("b2b12"), "b2b");
    EXPECT_EQ(StringUtil::removeTrailingDigits("12"), "");
    EXPECT_EQ(StringUtil::parseCommand(" key = a=b ").value, "a=b");
}

TEST(MathTest, ARectangleHoldsItsTopAndLeftEdgesOnly) {
    const Ogre::Vector2 corners[] = {{0, 0}, {10, 0}, {10, 5}, {0, 5}};
    EXPECT_TRUE(Math::contains(corners, {0, 0}));
    EXPECT_TRUE(Math::contains(corners, {9.9f, 4.9f}));
    EXPECT_FALSE(Math::contains(corners, {10, 2}));
    EXPECT_FALSE(Math::contains(corners, {5, 5}));
}

TEST(FixedArrayTest, ThrowsAtBothEndsAndKeepsTheOrder) {
    FixedArray32<int, 3> array;
    EXPECT_THAT([&] { array.back(); }, ThrowsMessage<Exception>(StrEq("Array is empty")));
    for (const int value : {1, 2, 3})
        array.push_back(value);
    EXPECT_THAT([&] { array.push_back(4); },
                ThrowsMessage<MemoryAllocationException>(StrEq("Array is full")));

    array.remove(1);
    EXPECT_THAT(array, ElementsAre(2, 3));
}

TEST(SingletonTest, MisuseIsReported) {
    struct Only : Singleton<Only> {};

    EXPECT_THROW(Only::getInstance(), Exception);
    {
        const Only first;
        const Only second;
    }
    EXPECT_EQ(LogWatch::takeErrors("Accessing a non-initialized Singleton object!"), 1);
    EXPECT_EQ(LogWatch::takeErrors("Tried to create already existing Singleton object"), 1);
    EXPECT_EQ(LogWatch::takeErrors("Tried to delete 0 Singleton"), 1);
}

} // namespace
