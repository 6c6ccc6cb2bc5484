#include "Loom/XmlHelper.h"

#include "Loom/Bytes.h"
#include "Loom/ResourceLoader.h"
#include "desc/XmlErrors.h"
#include "desc/XmlScan.h"

#include <algorithm>
#include <limits>
#include <span>

namespace Loom::XmlHelper {
namespace {

/// TinyXML reads UTF-8 at some cost per character. A text without bytes beyond ASCII and without
/// character references, which could name a character beyond it, reads the same as single bytes, and
/// then no read goes past its end.
TiXmlEncoding chooseEncoding(const Scan& scan) {
    const bool isAscii = !scan.hasMultiByte && !scan.hasCharacterReference;
    return isAscii ? TIXML_ENCODING_LEGACY : TIXML_ENCODING_UTF8;
}

// Row() reads TiXmlBase::location, a TiXmlCursor that the parser sets only while it tracks places. Writing
// it from outside relies on that member as TinyXML 2.6.2 declares it.
static_assert(TIXML_MAJOR_VERSION == 2 && TIXML_MINOR_VERSION == 6 && TIXML_PATCH_VERSION == 2);

class PlaceSetter : public TiXmlBase {
public:
    static void setRow(TiXmlBase& node, int row) { (node.*&PlaceSetter::location).row = row - 1; }
};

/// Gives each element the line where it starts, in document order, as long as the elements are the ones
/// that the scan found; false when they are not.
bool setElementRows(TiXmlDocument& document, std::string_view text, std::span<const Scan::Element> elements) {
    auto found = elements.begin();
    TiXmlNode* node = document.FirstChild();
    while (node) {
        if (node->Type() == TiXmlNode::TINYXML_ELEMENT) {
            if (found == elements.end())
                return false;
            const std::string& tag = node->ValueStr();
            const std::size_t name = found->start + 1;
            const std::size_t end = name + tag.size();
            if (end > text.size() || !Bytes::equal(text.data() + name, tag.data(), tag.size()) ||
                (end < text.size() && !isNameEnd(text[end])))
                return false;
            PlaceSetter::setRow(*node, found->row);
            ++found;
            // Only elements have children.
            if (TiXmlNode* child = node->FirstChild()) {
                node = child;
                continue;
            }
        }
        while (!node->NextSibling()) {
            node = node->Parent();
            if (node == &document)
                return found == elements.end();
        }
        node = node->NextSibling();
    }
    return found == elements.end();
}

} // namespace

void fail(const TiXmlNode& node, const std::string& message) {
    const TiXmlDocument* document = node.GetDocument();
    failAt(document ? document->ValueStr() : "", node.Row(), message);
}

TiXmlElement& parseDocument(const std::string& text, const std::string& fileName, TiXmlDocument& document) {
    document.Clear();
    document.SetValue(fileName);
    Scan scan = scanText(text);
    if (scan.tooDeepAt > 0)
        failAt(fileName, scan.tooDeepAt, "the elements are nested too deeply");
    const TiXmlEncoding encoding = chooseEncoding(scan);
    // TinyXML reads past the end of a text that stops inside a UTF-8 sequence.
    std::string padded;
    if (encoding == TIXML_ENCODING_UTF8)
        padded = text + std::string(4, '\0');
    const char* parsed = encoding == TIXML_ENCODING_UTF8 ? padded.c_str() : text.c_str();
    // Its own tracking of places costs a sixth of the parse: the lines of the elements are
    // counted here instead, and the parse is repeated with tracking only when they cannot be.
    const int tabSize = document.TabSize();
    const auto parse = [&](int tabSizeForParse) {
        document.Clear();
        document.SetTabSize(tabSizeForParse);
        document.Parse(parsed, nullptr, encoding);
        document.SetTabSize(tabSize);
    };
    parse(0);
    if (!document.Error()) {
        if (scan.hasMultiByte || scan.hasCarriageReturn)
            recountRows(parsed, scan.elements);
        // The scan keeps places in 32 bits.
        if (text.size() > std::numeric_limits<std::uint32_t>::max() ||
            !setElementRows(document, text, scan.elements))
            parse(std::max(tabSize, 1));
    } else {
        parse(std::max(tabSize, 1));
    }

    if (document.Error())
        failToParse(document, text, fileName);
    if (!document.RootElement())
        failAt(fileName, 1, "there is no root element");
    return *document.RootElement();
}

TiXmlElement& loadDocument(const std::string& fileName, const ResourceLoader& loader,
                           TiXmlDocument& document) {
    return parseDocument(loader.loadRawData(fileName), fileName, document);
}

std::vector<const TiXmlElement*> getChildElements(const TiXmlNode& parent, const char* tag) {
    std::vector<const TiXmlElement*> children;
    for (const TiXmlElement* child = parent.FirstChildElement(); child; child = child->NextSiblingElement()) {
        if (!tag || child->ValueStr() == tag)
            children.push_back(child);
    }
    return children;
}

std::string getAttributeString(const TiXmlElement& element, const char* name) {
    const char* text = element.Attribute(name);
    return text ? text : "";
}

std::string indent(unsigned level) {
    return std::string(2 * level, ' ');
}

std::string attribute(std::string_view name, const std::string& value) {
    // Not TiXmlBase::EncodeString, which lets "&#x" through as it is.
    std::string text = " ";
    text.append(name).append("=\"");
    for (const char character : value) {
        if (character == '&')
            text += "&amp;";
        else if (character == '<')
            text += "&lt;";
        else if (character == '"')
            text += "&quot;";
        else if (static_cast<unsigned char>(character) < ' ')
            text.append("&#").append(std::to_string(character)).append(";");
        else
            text += character;
    }
    return text + '"';
}

} // namespace Loom::XmlHelper
