#include "Loom/XmlHelper.h"

#include "Loom/Exception.h"
#include "Loom/ResourceLoader.h"

#include <cctype>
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
    for (std::size_t at = start; at < text.size(); ++at) {
        if (text[at] == '>')
            return at;
        if (text[at] == '"' || text[at] == '\'')
            at = std::min(text.find(text[at], at + 1), text.size());
    }
    return std::string_view::npos;
}

/// TinyXML recurses for each level, until the stack runs out. All other damage is left for it to find.
void requireBoundedDepth(std::string_view text, const std::string& fileName) {
    int depth = 0;
    for (std::size_t at = text.find('<'); at < text.size(); at = text.find('<', at)) {
        const std::string_view markup = text.substr(at);
        if (markup.starts_with("<!--")) {
            at = text.find("-->", at);
        } else if (markup.starts_with("<![CDATA[")) {
            at = text.find("]]>", at);
        } else if (markup.starts_with("<!") || markup.starts_with("<?")) {
            at = text.find('>', at);
        } else if (markup.starts_with("</")) {
            at = text.find('>', at);
            depth = std::max(depth - 1, 0);
        } else {
            at = findEndOfOpeningTag(text, at);
            if (at < text.size() && text[at - 1] != '/' && ++depth > kMaxDepth)
                failAt(fileName, countLines(text.substr(0, at)), "the elements are nested too deeply");
        }
    }
}

struct Mistake {
    int line;
    std::string message;
};

bool isNameEnd(char c) {
    return std::isspace(static_cast<unsigned char>(c)) || c == '=' || c == '/' || c == '>';
}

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
    requireBoundedDepth(text, fileName);

    // TinyXML reads past the end of a text that stops inside a UTF-8 sequence.
    const std::string padded = text + std::string(4, '\0');
    document.Parse(padded.c_str(), nullptr, TIXML_ENCODING_UTF8);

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
