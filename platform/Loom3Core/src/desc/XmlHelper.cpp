#include "Loom/XmlHelper.h"

#include "Loom/Exception.h"
#include "Loom/ResourceLoader.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <optional>

namespace Loom::XmlHelper {
namespace {

constexpr int kMaxDepth = 256;

[[noreturn]] void failAt(const std::string& fileName, int line, const std::string& message) {
    throw Exception(fileName + ':' + std::to_string(std::max(line, 1)) + ": " + message);
}

int countLines(std::string_view text) {
    return 1 + static_cast<int>(std::ranges::count(text, '\n'));
}

/// The '>' that is in no attribute's value, or npos.
std::size_t findEndOfOpeningTag(std::string_view text, std::size_t start) {
    constexpr auto npos = std::string_view::npos;
    std::size_t end = text.find('>', start);
    if (end == npos)
        return npos;
    // The next quote of each kind before that '>', or the '>' itself when there is none: each is looked for
    // again only once it has been passed, so that the tag is gone over in a few long searches.
    const auto nextBeforeEnd = [&](char quote, std::size_t from) {
        const std::size_t found = text.substr(0, end).find(quote, from);
        return found == npos ? end : found;
    };
    std::size_t nextDouble = nextBeforeEnd('"', start);
    std::size_t nextSingle = nextBeforeEnd('\'', start);
    for (;;) {
        const std::size_t quote = std::min(nextDouble, nextSingle);
        if (quote == end)
            return end;
        const std::size_t close = text.find(text[quote], quote + 1);
        if (close == npos)
            return npos;
        const std::size_t at = close + 1;
        if (close > end) {
            end = text.find('>', at);
            if (end == npos)
                return npos;
            nextDouble = nextBeforeEnd('"', at);
            nextSingle = nextBeforeEnd('\'', at);
        } else {
            if (nextDouble < at)
                nextDouble = nextBeforeEnd('"', at);
            if (nextSingle < at)
                nextSingle = nextBeforeEnd('\'', at);
        }
    }
}

bool isNameEnd(char c) {
    return std::isspace(static_cast<unsigned char>(c)) || c == '=' || c == '/' || c == '>';
}

/// Where TinyXML starts an element: a '<' before a letter, an underscore or any byte from 127 up.
bool startsElement(std::string_view text, std::size_t at) {
    const auto next = at + 1 < text.size() ? static_cast<unsigned char>(text[at + 1]) : 0;
    return next >= 127 || next == '_' || std::isalpha(next);
}

/// TinyXML recurses for each level, until the stack runs out. All other damage is left for it to find.
/// Returns where each element starts, in the order of the text.
std::vector<std::size_t> requireBoundedDepth(std::string_view text, const std::string& fileName) {
    std::vector<std::size_t> elementStarts;
    int depth = 0;
    for (std::size_t at = text.find('<'); at < text.size(); at = text.find('<', at)) {
        const char kind = at + 1 < text.size() ? text[at + 1] : '\0';
        if (kind == '!') {
            const std::string_view markup = text.substr(at);
            if (markup.starts_with("<!--"))
                at = text.find("-->", at);
            else if (markup.starts_with("<![CDATA["))
                at = text.find("]]>", at);
            else
                at = text.find('>', at);
        } else if (kind == '?') {
            at = text.find('>', at);
        } else if (kind == '/') {
            at = text.find('>', at);
            depth = std::max(depth - 1, 0);
        } else {
            if (startsElement(text, at))
                elementStarts.push_back(at);
            at = findEndOfOpeningTag(text, at);
            if (at < text.size() && text[at - 1] != '/' && ++depth > kMaxDepth)
                failAt(fileName, countLines(text.substr(0, at)), "the elements are nested too deeply");
        }
    }
    return elementStarts;
}

/// What the parse and the counting of lines need to know about the text as a whole.
struct TextKind {
    bool hasMultiByte;
    bool hasCarriageReturn;
};

TextKind getTextKind(std::string_view text) {
    // Bit 7 for a byte beyond ASCII, bit 0 for a carriage return, ORed over blocks of a fixed length,
    // which the compiler makes vector operations of.
    const auto bitsOf = [](char c) {
        return static_cast<unsigned char>((static_cast<unsigned char>(c) & 0x80) | (c == '\r'));
    };
    constexpr std::size_t kBlock = 32;
    unsigned char found = 0;
    std::size_t at = 0;
    for (; at + kBlock <= text.size(); at += kBlock) {
        for (std::size_t i = 0; i < kBlock; ++i)
            found |= bitsOf(text[at + i]);
    }
    for (; at < text.size(); ++at)
        found |= bitsOf(text[at]);
    return {(found & 0x80) != 0, (found & 1) != 0};
}

/// TinyXML reads UTF-8 at some cost per character. A text without bytes beyond ASCII and without
/// character references, which could name a character beyond it, reads the same as single bytes, and
/// then no read goes past its end.
TiXmlEncoding chooseEncoding(std::string_view text, const TextKind& kind) {
    const bool isAscii = !kind.hasMultiByte && text.find("&#") == std::string_view::npos;
    return isAscii ? TIXML_ENCODING_LEGACY : TIXML_ENCODING_UTF8;
}

/// The line of each place, counted as TinyXML counts while it tracks them: "\r\n", "\n\r" and a lone '\r'
/// or '\n' each end a line, and the lead byte of a UTF-8 sequence takes the bytes that it announces with it,
/// whatever they are. The places are in ascending order; the text ends in a null byte.
std::vector<int> countRows(const char* text, const TextKind& kind, const std::vector<std::size_t>& places) {
    std::vector<int> rows;
    rows.reserve(places.size());
    int row = 1;
    const char* p = text;
    if (!kind.hasMultiByte && !kind.hasCarriageReturn) {
        for (const std::size_t place : places) {
            while (const void* found = std::memchr(p, '\n', text + place - p)) {
                p = static_cast<const char*>(found) + 1;
                ++row;
            }
            p = text + place;
            rows.push_back(row);
        }
        return rows;
    }
    for (const std::size_t place : places) {
        for (const char* end = text + place; p < end;) {
            const auto c = static_cast<unsigned char>(*p);
            if (c == '\n' || c == '\r') {
                ++row;
                ++p;
                if ((*p == '\n' || *p == '\r') && *p != static_cast<char>(c))
                    ++p;
            } else if (c == 0xEF && (!p[1] || !p[2])) {
                break; // the parser has stopped before this
            } else {
                p += std::max(TiXmlBase::utf8ByteTable[c], 1);
            }
        }
        rows.push_back(row);
    }
    return rows;
}

/// Row() reads a member that the parser sets only while it tracks places.
class PlaceSetter : public TiXmlBase {
public:
    static void setRow(TiXmlBase& node, int row) { (node.*&PlaceSetter::location).row = row - 1; }
};

/// Gives each element the line where it starts, in document order, as long as the elements are the ones
/// that the scan found; false when they are not.
bool setElementRows(TiXmlNode& parent, std::string_view text, const std::vector<std::size_t>& starts,
                    const std::vector<int>& rows, std::size_t& next) {
    for (TiXmlElement* element = parent.FirstChildElement(); element;
         element = element->NextSiblingElement()) {
        if (next >= starts.size())
            return false;
        const std::string& tag = element->ValueStr();
        const std::string_view atStart = text.substr(starts[next] + 1);
        if (!atStart.starts_with(tag) || (atStart.size() > tag.size() && !isNameEnd(atStart[tag.size()])))
            return false;
        PlaceSetter::setRow(*element, rows[next++]);
        if (!setElementRows(*element, text, starts, rows, next))
            return false;
    }
    return true;
}

struct Mistake {
    int line;
    std::string message;
};

/// A value that has lost its closing quote runs on over the lines after it, up to the opening quote of a
/// later value: it holds a line that starts with a tag, and ends in the '=' of that value's name.
bool swallowsLines(std::string_view value) {
    const std::size_t last = value.find_last_not_of(" \t\r\n");
    if (last == std::string_view::npos || value[last] != '=')
        return false;
    for (std::size_t at = value.find('\n'); at != std::string_view::npos; at = value.find('\n', at + 1)) {
        const std::size_t next = value.find_first_not_of(" \t\r\n", at);
        if (next != std::string_view::npos && value[next] == '<')
            return true;
    }
    return false;
}

/// The attributes of the opening tag whose name starts at `at`; moves `at` to the tag's end.
std::optional<Mistake> findQuoteMistakeInTag(std::string_view text, std::size_t& at) {
    const auto skipSpace = [&] {
        while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at])))
            ++at;
    };
    const auto lineAt = [&](std::size_t position) { return countLines(text.substr(0, position)); };

    while (at < text.size() && !isNameEnd(text[at]))
        ++at;
    for (;;) {
        skipSpace();
        if (at >= text.size() || text[at] == '/' || text[at] == '>')
            return std::nullopt;
        const std::size_t nameStart = at;
        while (at < text.size() && !isNameEnd(text[at]))
            ++at;
        const std::string name(text.substr(nameStart, at - nameStart));
        skipSpace();
        if (at >= text.size() || text[at] != '=')
            return std::nullopt; // not a mistake of quotes
        ++at;
        skipSpace();
        if (at >= text.size() || (text[at] != '"' && text[at] != '\''))
            return Mistake{lineAt(at), "the value of '" + name + "' has no opening quote"};
        const std::size_t close = text.find(text[at], at + 1);
        if (close == std::string_view::npos || swallowsLines(text.substr(at + 1, close - at - 1)))
            return Mistake{lineAt(at), "the value of '" + name + "' has no closing quote"};
        at = close + 1;
    }
}

/// TinyXML names the place where a value that has lost a quote ends, often lines after the mistake.
std::optional<Mistake> findQuoteMistake(std::string_view text) {
    for (std::size_t at = text.find('<'); at < text.size(); at = text.find('<', at)) {
        const std::string_view markup = text.substr(at);
        if (markup.starts_with("<!--")) {
            at = text.find("-->", at);
        } else if (markup.starts_with("<![CDATA[")) {
            at = text.find("]]>", at);
        } else if (markup.starts_with("<!") || markup.starts_with("<?") || markup.starts_with("</")) {
            at = text.find('>', at);
        } else {
            ++at;
            if (auto mistake = findQuoteMistakeInTag(text, at))
                return mistake;
        }
    }
    return std::nullopt;
}

} // namespace

void fail(const TiXmlNode& node, const std::string& message) {
    const TiXmlDocument* document = node.GetDocument();
    failAt(document ? document->ValueStr() : "", node.Row(), message);
}

TiXmlElement& parseDocument(const std::string& text, const std::string& fileName, TiXmlDocument& document) {
    document.Clear();
    document.SetValue(fileName);
    const std::vector<std::size_t> elementStarts = requireBoundedDepth(text, fileName);

    const TextKind kind = getTextKind(text);
    const TiXmlEncoding encoding = chooseEncoding(text, kind);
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
        const std::vector<int> rows = countRows(parsed, kind, elementStarts);
        std::size_t next = 0;
        if (!setElementRows(document, text, elementStarts, rows, next) || next != elementStarts.size())
            parse(std::max(tabSize, 1));
    } else {
        parse(std::max(tabSize, 1));
    }

    if (document.Error()) {
        // The errors that come without a place are about the text ending too soon.
        const int row = document.ErrorRow() > 0 ? document.ErrorRow() : countLines(text);
        if (const auto mistake = findQuoteMistake(text); mistake && mistake->line <= row)
            failAt(fileName, mistake->line, mistake->message);
        failAt(fileName, row, document.ErrorDesc());
    }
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
