#include "desc/XmlErrors.h"

#include "Loom/Exception.h"

#include <algorithm>
#include <cctype>
#include <optional>

namespace Loom::XmlHelper {
namespace {

int countLines(std::string_view text) {
    return 1 + static_cast<int>(std::ranges::count(text, '\n'));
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

void failAt(const std::string& fileName, int line, const std::string& message) {
    throw Exception(fileName + ':' + std::to_string(std::max(line, 1)) + ": " + message);
}

void failToParse(const TiXmlDocument& document, std::string_view text, const std::string& fileName) {
    // The errors that come without a place are about the text ending too soon.
    const int row = document.ErrorRow() > 0 ? document.ErrorRow() : countLines(text);
    if (const auto mistake = findQuoteMistake(text); mistake && mistake->line <= row)
        failAt(fileName, mistake->line, mistake->message);
    failAt(fileName, row, document.ErrorDesc());
}

bool isNameEnd(char c) {
    return c == ' ' || c == '>' || c == '/' || c == '=' || std::isspace(static_cast<unsigned char>(c));
}

} // namespace Loom::XmlHelper
