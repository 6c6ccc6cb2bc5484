#include "Loom/XmlHelper.h"
#include "Loom/Exception.h"

#include <gtest/gtest.h>

using namespace Loom;

namespace {

/// The line of every element, in document order.
void collectRows(const TiXmlNode& parent, std::vector<int>& rows) {
    for (const TiXmlElement* element = parent.FirstChildElement(); element;
         element = element->NextSiblingElement()) {
        rows.push_back(element->Row());
        collectRows(*element, rows);
    }
}

std::string repeated(const std::string& part, int count) {
    std::string text;
    for (int i = 0; i < count; ++i)
        text += part;
    return text;
}

/// The message of the exception that parsing the text throws, or nothing.
std::string parseError(const std::string& text) {
    TiXmlDocument document;
    try {
        XmlHelper::parseDocument(text, "scan.xml", document);
    } catch (const Exception& exception) {
        return exception.what();
    }
    return "";
}

// The text is looked at 64 bytes at a time, and some blocks at a time: each text is read at every place in
// a block that it can start from, and a long one runs over several of those chunks.
TEST(XmlHelperTest, TheScanFindsTheElementsAndTheirLinesWhereverTheBlocksEnd) {
    const std::string kTexts[] = {
        "<a>\r\n<b t='x'/>\r\n<c\r\n u=\"y\"/></a>",
        "<a>\n<b v='x>y' w=\"it's\"/>\n<c v=\"<q>\"/>\n</a>",
        "<a><!-- <x>\n' \" > --><d/>\n<![CDATA[<y>\n']]><e/><?p <z>?>\n<f/></a>",
        "<a t='caf\xC3\xA9' u='&#233;'>\r<b/>\n\r<c/>\n</a>",
        "<a>" + repeated("\n<b v='<&>' w=\"'\"/>\r\n<_c>\n</_c>", 120) + "</a>",
        "<a>" + repeated("\n<b v='<&>' w=\"'\"/>\n\n<_c>\n</_c>", 120) + "</a>",
    };
    for (const std::string& body : kTexts) {
        for (std::size_t shift = 0; shift <= 64; ++shift) {
            const std::string text = std::string(shift, ' ') + body;
            TiXmlDocument tracked;
            tracked.Parse(text.c_str(), nullptr, TIXML_ENCODING_UTF8);
            ASSERT_FALSE(tracked.Error()) << text;
            std::vector<int> expected;
            collectRows(tracked, expected);

            TiXmlDocument document;
            XmlHelper::parseDocument(text, "scan.xml", document);
            std::vector<int> rows;
            collectRows(document, rows);
            ASSERT_EQ(rows, expected) << shift << ": " << body;
        }
    }
}

TEST(XmlHelperTest, TheDepthIsBoundedWhatTheTagsHold) {
    const struct {
        const char* opening; // one level
        const char* closing;
        int line; // where the 257th level opens
    } kLevels[] = {
        {"<a>\n", "</a>", 257},
        {"<a b='/>' c=\"'>\">\n", "</a>", 257},
        {"<a><!-- -><a> --><![CDATA[]><a>]]><b/>\r\n", "</a>", 257},
        {"<a\n>", "</a\n>", 258},
    };
    for (const auto& level : kLevels) {
        for (const std::size_t shift : {0, 1, 31, 63}) {
            const std::string lead(shift, ' ');
            EXPECT_EQ(parseError(lead + repeated(level.opening, 256) + repeated(level.closing, 256)), "")
                << level.opening;
            const std::string deep = lead + repeated(level.opening, 257) + repeated(level.closing, 257);
            EXPECT_EQ(parseError(deep),
                      "scan.xml:" + std::to_string(level.line) + ": the elements are nested too deeply")
                << level.opening;
        }
    }
}

TEST(XmlHelperTest, EveryWayOfMarkingBytesMarksTheSame) {
    std::string everyByte;
    for (int block = 0; block < 8; ++block) {
        for (int byte = 0; byte < 256; ++byte)
            everyByte += static_cast<char>((byte * 7 + block * 13) % 256);
    }
    std::string ascii = std::string(61, 'x') + "<a b='1' c=\"&#9;\">\n\r\t</a>";
    ascii.resize(128, ' ');
    const struct {
        const std::string& text;
        bool hasMultiByte;
    } kTexts[] = {{everyByte, true}, {ascii, false}};
    for (const auto& [text, hasMultiByte] : kTexts) {
        const auto ways = XmlHelper::detail::markBytesEveryWay(text);
        ASSERT_FALSE(ways.empty());
        for (std::size_t i = 0; i < text.size(); ++i) {
            const auto c = static_cast<unsigned char>(text[i]);
            const bool marked =
                c == '<' || c == '>' || c == '"' || c == '\'' || c == '&' || c == '#' || (c >= 8 && c <= 15);
            ASSERT_EQ((ways[0].marks[i / 64] >> (i % 64) & 1) != 0, marked) << i;
        }
        EXPECT_EQ(ways[0].hasMultiByte, hasMultiByte);
        for (const auto& way : ways) {
            EXPECT_EQ(way.marks, ways[0].marks);
            EXPECT_EQ(way.hasMultiByte, ways[0].hasMultiByte);
        }
    }
}

} // namespace
