#include "Loom/XmlHelper.h"
#include "Loom/Exception.h"
#include "desc/XmlScan.h"

#include <gtest/gtest.h>

#include <algorithm>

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

// The text is looked at 64 bytes at a time, and some blocks at a time: each text is read from every place in
// a block that it can start at, and a long one runs over several of those chunks.
TEST(XmlHelperTest, ElementsKnowTheLineWhereTheyStartAsTinyXmlCountsIt) {
    const std::string kTexts[] = {
        "<a>\n<b/>\n\n<c x='1'\n y='2'/>\n</a>",
        "<a>\r\n<b/>\r\n<c/></a>",
        "<a>\r<b/>\r\r<c/></a>",
        "<a>\n\r<b/>\n\r\n<c/></a>",
        "<a t='caf\xC3\xA9'>\n<b>\xE2\x80\xA6\n</b><c/></a>",
        "<a>\xC3\n<b/>\n<c/></a>", // the lead byte takes the line feed with it
        "\xEF\xBB\xBF<a>\n<b/></a>",
        "<?xml version='1.0'?>\n<!-- <x>\n<y> -->\n<a><![CDATA[\n<z>]]>\n<b v='<q>\n'/>\n<_c/></a>",
        "<a>\n< b>\n<c/></a>",
        "\n<a/>\nwords\n<b/>", // the parse stops at the words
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
            ASSERT_GT(*std::ranges::max_element(expected), 1) << text;

            TiXmlDocument document;
            XmlHelper::parseDocument(text, "rows.xml", document);
            std::vector<int> rows;
            collectRows(document, rows);
            ASSERT_EQ(rows, expected) << shift << ": " << body;
        }
    }
}

TEST(XmlHelperTest, EveryTextReadsAsTinyXmlReadsItAsUtf8) {
    const std::string kTexts[] = {
        "<a t='plain &amp; &lt;simple&gt;'>\n words <b/>\r\n</a>",
        "<a t='&#65;'>&#x42;</a>",
        "<a t='&#x2026; &#233;'>&#8364;</a>",
        "<a t='caf\xC3\xA9'>\xE2\x80\xA6</a>",
        "\xEF\xBB\xBF<a>\n<b t='\xC3\xA9'/></a>",
        "<a t=\"\xC3\"'\"/>",
    };
    for (const std::string& text : kTexts) {
        TiXmlDocument expected;
        expected.Parse(text.c_str(), nullptr, TIXML_ENCODING_UTF8);
        TiXmlPrinter expectedText;
        expected.Accept(&expectedText);

        TiXmlDocument document;
        XmlHelper::parseDocument(text, "text.xml", document);
        TiXmlPrinter printed;
        document.Accept(&printed);
        EXPECT_EQ(printed.Str(), expectedText.Str()) << text;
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
        {"<a><1>< b>\n", "</a>", 257}, // markup that is no element is no level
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

// TinyXML ends markup that it does not know at the first '>', whatever quotes come before it: the elements
// after it nest as any others do, and the quote that would close its value comes only after them.
TEST(XmlHelperTest, UnknownMarkupHidesNoLevelsBehindItsQuotes) {
    const struct {
        const char* markup;
        const char* quote;
    } kUnknowns[] = {{"<1 '>", "'"}, {"< \">", "\""}, {"<-'>", "'"}};
    for (const auto& [markup, quote] : kUnknowns) {
        const auto nested = [&](int levels) {
            return markup + repeated("<a>\n", levels) + quote + repeated("</a>", levels);
        };
        EXPECT_EQ(parseError(nested(256)), "") << markup;
        EXPECT_EQ(parseError(nested(257)), "scan.xml:257: the elements are nested too deeply") << markup;
    }
}

// A comment ends at the first "-->" after its "<!--", and a declaration's version, encoding and standalone
// values are quoted: an opening tag whose quote the scan took too early would hide the levels behind it.
TEST(XmlHelperTest, CommentsAndDeclarationsEndWhereTinyXmlEndsThem) {
    const char* const kMarkup[] = {
        "<!--><x v='-->",
        "<!---><x v='-->",
        "<?xml version='><x v=' ?>",
        "<?XML encoding = \"><x v='\" ?>",
        "<?xml \xEF\xBB\xBFstandalone='><x v='?>",
    };
    for (const char* markup : kMarkup) {
        const auto nested = [&](int levels) {
            return markup + repeated("<a>\n", levels) + "'" + repeated("</a>", levels);
        };
        EXPECT_EQ(parseError(nested(256)), "") << markup;
        EXPECT_EQ(parseError(nested(257)), "scan.xml:257: the elements are nested too deeply") << markup;
    }
}

// With UTF-8, a lead byte of text or of a quoted value takes the bytes that it announces with it, a '<' or a
// quote among them. The cases start at every place in a block.
TEST(XmlHelperTest, Utf8LeadBytesHideNoLevels) {
    const struct {
        const char* markup;
        const char* closing;
        int levels; // that the markup opens
    } kCases[] = {
        {"<r>\xC3<x v='", "</r>", 1},
        {"<r><y v='\xE2' '>", "</y></r>", 2},
        {"<r><y v='\xF0'>' '>", "</y></r>", 2},
    };
    for (const auto& c : kCases) {
        for (std::size_t shift = 0; shift <= 64; ++shift) {
            const auto nested = [&](int levels) {
                return std::string(shift, ' ') + c.markup + repeated("<a>\n", levels) + "'>" +
                       repeated("</a>", levels) + c.closing;
            };
            EXPECT_EQ(parseError(nested(256 - c.levels)), "") << shift << ": " << c.markup;
            EXPECT_EQ(parseError(nested(257 - c.levels)),
                      "scan.xml:" + std::to_string(257 - c.levels) + ": the elements are nested too deeply")
                << shift << ": " << c.markup;
        }
    }
}

// The scan of a text that ends inside some markup stays inside the text, and the verdict is TinyXML's.
TEST(XmlHelperTest, ATextThatEndsInsideMarkupReadsAsTinyXmlReadsIt) {
    for (const std::string text : {"<a/><", "<a/></", "<a/><!", "<a/><!--", "<a/><?xml",
                                   "<a/><?xml version='", "<a v='", "<a>\xC3", "<a>\xF0", "<a v='\xE2"}) {
        TiXmlDocument expected;
        const std::string padded = text + std::string(4, '\0'); // TinyXML reads on after a lead byte
        expected.Parse(padded.c_str(), nullptr, TIXML_ENCODING_UTF8);
        EXPECT_EQ(parseError(text).empty(), !expected.Error() && expected.RootElement()) << text;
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
