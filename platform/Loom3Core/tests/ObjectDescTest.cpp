/*
 * Tests the stored forms of object descriptions and the two classes beneath them: PropertyMap,
 * which keeps keys and texts in order, and Serializer, which writes and reads the binary form.
 * Descriptions must come back unchanged from XML and from bytes. Damaged input must be refused:
 * XML and file errors are logged and make the call return false, while errors in bytes are thrown.
 * No engine is started here.
 */
#include "Loom/ObjectDesc.h"
#include "Loom/Exception.h"
#include "Loom/Serializer.h"
#include "Loom/XmlHelper.h"
#include "support/LogWatch.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace Loom;

namespace {

// Holds what an XML round trip could spoil: a double blank, a line break, markup characters, the
// two UTF-8 bytes of an accented letter, and text that looks like a character reference and must
// not come back as "A".
const std::string kAwkwardText = "two  blanks, <fx> & \"quotes\" &#x41;\nand a caf\xC3\xA9";

ObjectDesc sampleDesc() {
    ObjectDesc desc("lamp");
    desc.typeName = "Light";
    desc.properties.set("Text", kAwkwardText);
    return desc;
}

void expectSample(const ObjectDesc& desc) {
    EXPECT_EQ(desc.name, "lamp");
    EXPECT_EQ(desc.typeName, "Light");
    EXPECT_EQ(desc.get("Text"), kAwkwardText);
}

TEST(ObjectDescTest, SurvivesTheXmlAndTheBinaryRoundTrip) {
    std::ostringstream xml;
    sampleDesc().storeAsXml(xml, 0);
    ObjectDesc fromXml;
    ASSERT_TRUE(fromXml.initFromXmlText(xml.str()));
    expectSample(fromXml);

    ObjectDesc fromBytes;
    fromBytes.initFromBytes(sampleDesc().storeAsBytes());
    expectSample(fromBytes);
}

TEST(PropertyMapTest, FindsEveryKeyItHoldsAndNoOther) {
    const std::string longKey(65, 'k'); // with the bit of "k"
    PropertyMap map;
    map.set("k", "short");
    map.set(longKey, "long");
    map.set("", "empty");
    map.set("k", "again");

    EXPECT_EQ(*map.find("k"), "again");
    EXPECT_EQ(*map.find(longKey), "long");
    EXPECT_EQ(*map.find(""), "empty");
    // The absent keys resemble those present: the same length with another letter, or the same
    // letter at another length. Neither length nor content alone may decide.
    for (const std::string& absent :
         {std::string("j"), std::string(65, 'j'), std::string(64, 'k'), std::string("kk")})
        EXPECT_EQ(map.find(absent), nullptr) << absent;

    // Clearing must also forget which keys were there: afterwards "kk" is found, but "k" still is
    // not.
    map.clear();
    EXPECT_EQ(map.find("k"), nullptr);
    map.set("kk", "new");
    EXPECT_EQ(map.find("k"), nullptr);
    EXPECT_EQ(*map.find("kk"), "new");
}

/// The entries of a map, copied out of it.
std::vector<std::pair<std::string, std::string>> entriesOf(const PropertyMap& map) {
    std::vector<std::pair<std::string, std::string>> entries;
    for (const auto& [key, text] : map)
        entries.emplace_back(key, text);
    return entries;
}

TEST(PropertyMapTest, KeepsItsEntriesInOrderAsItGrowsIsCopiedMovedAndSet) {
    // Past the room a map has of its own: many keys, and texts longer than all of it.
    PropertyMap map;
    std::vector<std::pair<std::string, std::string>> expected;
    for (int index = 0; index < 40; ++index) {
        const std::string key = "Key" + std::to_string(index);
        // Every seventh text has 300 bytes and the others 0 to 12, so the map grows in uneven
        // steps. The texts of Key13, Key26 and Key39 are empty.
        const std::string text = std::string(index % 7 == 0 ? 300 : index % 13, 'a' + index % 26);
        map.set(key, text);
        expected.emplace_back(key, text);
    }
    ASSERT_EQ(entriesOf(map), expected);

    // Taken before the changes, so storage shared with the original would show up in the copy.
    PropertyMap copy = map;
    map.set("Key3", "x");                                           // shorter
    map.set("Key4", std::string(500, 'y'));                         // longer than the room left
    // The new text lies in the memory of the map that is being changed, so set() must not lose it
    // while it moves or overwrites entries. The next line is harder still: the last five of the
    // six letters of Key6 are written over Key6 itself.
    map.set("Key5", *map.find("Key4"));                             // from the map itself
    map.set("Key6", std::string_view(*map.find("Key6")).substr(1)); // overlapping
    EXPECT_EQ(entriesOf(copy), expected);
    expected[3].second = "x";
    expected[4].second = std::string(500, 'y');
    expected[5].second = expected[4].second;
    expected[6].second.erase(0, 1);
    EXPECT_EQ(entriesOf(map), expected);

    // Moving leaves the source empty but usable. It is then filled twice more, once by copying and
    // once by moving from a temporary.
    const PropertyMap moved = std::move(map);
    EXPECT_EQ(entriesOf(moved), expected);
    EXPECT_TRUE(map.empty()); // NOLINT(bugprone-use-after-move): a moved map is empty
    map = moved;
    map = PropertyMap(moved);
    EXPECT_EQ(entriesOf(map), expected);
    EXPECT_EQ(map.find("Key40"), nullptr);

    // Small maps, in their own room, copy and move as well, and stay apart from the map they came from.
    PropertyMap small;
    small.append("Position", "0,1 0,2");
    small.append("", "");
    PropertyMap smallCopy = small;
    const PropertyMap smallMoved = std::move(small);
    // Eleven bytes replace seven in the copy, while the map that took over the original must keep
    // the old text.
    smallCopy.set("Position", "9,9 9,9 9,9");
    EXPECT_EQ(entriesOf(smallMoved),
              (std::vector<std::pair<std::string, std::string>>{{"Position", "0,1 0,2"}, {"", ""}}));
    EXPECT_EQ(*smallCopy.find("Position"), "9,9 9,9 9,9");
    EXPECT_EQ(*smallCopy.find(""), "");

    Serializer saving;
    // Two maps follow one another in the same bytes, so reading the first must stop exactly at its
    // end. Reading also replaces what the map held: "Gone" disappears, and later the 40 entries
    // give way to two.
    copy.serialize(saving);
    smallCopy.serialize(saving);
    Serializer loading(saving.getWrittenBytes());
    PropertyMap loaded;
    loaded.set("Gone", "before");
    loaded.serialize(loading);
    EXPECT_EQ(entriesOf(loaded), entriesOf(copy));
    EXPECT_EQ(loaded.find("Gone"), nullptr);
    loaded.serialize(loading);
    EXPECT_EQ(entriesOf(loaded), entriesOf(smallCopy));
}

TEST(ObjectDescTest, TheAttributesOfPropertiesBecomeTheMapInTheirOrder) {
    std::string attributes;
    std::vector<std::pair<std::string, std::string>> expected;
    // The attribute text is carried on from round to round, so a round repeats the earlier
    // attributes and adds new ones. The lengths vary without order: 0, 11, 22, 33, 7 and so on.
    for (const int count : {0, 1, 4, 30}) {
        while (expected.size() < static_cast<std::size_t>(count)) {
            const std::string key = "K" + std::to_string(expected.size());
            const std::string text(expected.size() * 11 % 37, 'v');
            attributes += " " + key + "='" + text + "'";
            expected.emplace_back(key, text);
        }
        ObjectDesc desc;
        // Reading must replace this entry even when the count is 0 and the element has no
        // attributes.
        desc.properties.set("Old", "text");
        ASSERT_TRUE(desc.initFromXmlText("<Object><Properties" + attributes + "/></Object>"));
        EXPECT_EQ(entriesOf(desc.properties), expected) << count;
        for (const auto& [key, text] : expected)
            EXPECT_TRUE(desc.isPropertyPresent(key) && desc.get(key) == text) << key;
        EXPECT_FALSE(desc.isPropertyPresent("Old"));
        // An absent key reads as empty text, so only isPropertyPresent() can tell it from a key
        // with an empty value.
        EXPECT_EQ(desc.get("Old"), "");
    }
}

TEST(ObjectDescTest, DamagedXmlIsReportedWithFileAndLine) {
    const struct {
        const char* text;
        const char* place;
    } cases[] = {
        {"<Object>\n<Properties>\n</Object>", "bad.xml:3:"},
        {"<Object>\n<Properties A=\"1\" A=\"2\"/></Object>", "bad.xml:2:"},
        {"<Object>\n\n<Properties Text=\"\xF0", "bad.xml:3:"},
        {"", "bad.xml:1:"},
        {"<Object>\n<A b=\"1/>\n<A b=\"2\"/>\n</Object>", "bad.xml:2: the value of 'b' has no closing quote"},
        {"<Object>\n<A b='1' c=2'/>\n</Object>", "bad.xml:2: the value of 'c' has no opening quote"},
        {"<Object>\n<A b=\"<fx>\n</fx>\"/>\n<A b=\"1/>\n</Object>", "bad.xml:4: the value of 'b' has no"},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(ObjectDesc().initFromXmlText(c.text, "bad.xml")) << c.text;
        EXPECT_EQ(LogWatch::takeErrors(c.place), 1) << c.text;
    }
}

TEST(ObjectDescTest, XmlIsRefusedForItsDepthButNotForItsLength) {
    const auto repeated = [](const char* part) {
        std::string text = "<Object>\n";
        for (int i = 0; i < 1000; ++i)
            text += part;
        return text + "</Object>";
    };
    // These parts open an element and do not close it. The last three contain something that looks
    // like an end, in a quoted value, a comment or a CDATA section, and it must not lower the
    // depth.
    for (const char* deep : {"<a>", "<a b='/>'>", "<a><!-- > </a> -->", "<a><![CDATA[></a>]]>"}) {
        EXPECT_FALSE(ObjectDesc().initFromXmlText(repeated(deep), "deep.xml"));
        EXPECT_EQ(LogWatch::takeErrors("deep.xml:2: the elements are nested too deeply"), 1) << deep;
    }
    // A thousand of these lie side by side. Apostrophes in text and tags inside values or comments
    // must not raise the depth.
    for (const char* flat : {"<a>it's</a>", "<a b=\"<fx>'\"/>", "<!-- <a> <a> -->", "<?hint?>"})
        EXPECT_TRUE(ObjectDesc().initFromXmlText(repeated(flat))) << flat;
}

TEST(ObjectDescTest, ABinaryFileCutShortOrChangedAnywhereIsRefusedUnread) {
    const std::string whole = sampleDesc().storeAsBytes();
    ObjectDesc desc("untouched");
    // Each position is tried twice, once with one bit flipped there and once with the data cut off
    // there, which for 0 is empty input. The name must survive all attempts, so the bytes have to
    // be checked before the description is touched.
    for (std::size_t i = 0; i < whole.size(); ++i) {
        std::string changed = whole;
        changed[i] ^= 0x40;
        EXPECT_THROW(desc.initFromBytes(changed), Exception) << i;
        EXPECT_THROW(desc.initFromBytes(whole.substr(0, i)), Exception) << i;
    }
    EXPECT_EQ(desc.name, "untouched");
}

TEST(ObjectDescTest, FilesThatCannotBeUsedAreReported) {
    // /dev/null is not a directory, so a path below it cannot be opened, whatever rights the user
    // has.
    EXPECT_FALSE(sampleDesc().storeAsBinFile("/dev/null/lamp.bin"));
    EXPECT_FALSE(ObjectDesc().initFromBinFile("/dev/null/lamp.bin", DefaultResourceLoader()));
    EXPECT_FALSE(ObjectDesc().initFromXmlFile("/dev/null/lamp.xml", DefaultResourceLoader()));
    EXPECT_EQ(LogWatch::takeErrors("/dev/null/lamp."), 3);
}

TEST(SerializerTest, NumbersAreLittleEndianAndFourBytesWide) {
    std::uint32_t number = 0x04030201;
    std::int32_t negative = -2;
    float one = 1;
    bool flag = true;
    Serializer writer;
    writer.transfer(number, negative, one, flag);

    // The length is given because the text contains zero bytes: three numbers of four bytes and
    // one byte for the flag make 13. -2 is stored as FE FF FF FF, and 1.0f, which is 0x3F800000,
    // as 00 00 80 3F.
    EXPECT_EQ(writer.getWrittenBytes(), std::string("\1\2\3\4\xFE\xFF\xFF\xFF\0\0\x80\x3F\1", 13));
}

TEST(SerializerTest, ACountLargerThanTheDataThrowsBeforeAnythingIsMade) {
    // The first four bytes are the count 0x7FFFFFFF, followed by just three bytes of data. The
    // capacity of 0 below shows that the count is compared with the data before room is reserved.
    Serializer reader("\xFF\xFF\xFF\x7Fxyz");
    std::vector<std::string> texts;

    EXPECT_THROW(reader.serializeSequence(texts), Exception);
    EXPECT_EQ(texts.capacity(), 0u);
}

TEST(SerializerTest, SequencesNestedTooDeeplyThrow) {
    struct Node {
        std::vector<Node> children;

        void serialize(Serializer& serializer) {
            serializer.serializeSequence(children, [&](Node& child) { child.serialize(serializer); });
        }
    };
    const auto readChain = [](unsigned length) {
        Serializer writer;
        // Writes one count per level: a length of 3 gives 1, 1, 0, which is two nodes with one
        // child and a last one without. The length is thus the depth of nesting, and kMaxDepth
        // itself is still accepted.
        while (length-- > 0)
            writer.serializeCount(length > 0 ? 1 : 0);
        Serializer reader(writer.getWrittenBytes());
        Node().serialize(reader);
    };

    EXPECT_NO_THROW(readChain(Serializer::kMaxDepth));
    EXPECT_THROW(readChain(Serializer::kMaxDepth + 1), Exception);
}

TEST(SerializerTest, NamesWithoutTextKeepTheirIds) {
    for (ObjectName name : {ObjectName::EMPTY, ObjectName::DEFAULT, ObjectName(0x1234u)}) {
        Serializer writer;
        writer.transfer(name);
        // Starts with another name, so a transfer that left it unchanged would be noticed.
        ObjectName read = "other";
        Serializer reader(writer.getWrittenBytes());
        reader.transfer(read);
        EXPECT_EQ(read, name);
    }
}

} // namespace
