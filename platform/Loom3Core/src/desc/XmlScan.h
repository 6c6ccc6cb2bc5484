#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Loom::XmlHelper {

/// What one pass over a text before TinyXML parses it learns. TinyXML recurses for each level of elements
/// until the stack runs out, so the pass bounds their depth; it leaves all other damage for TinyXML to find.
struct Scan {
    struct Element {
        std::uint32_t start; // where its '<' is in the text
        int row;             // counted by line feeds alone
    };
    std::vector<Element> elements; // in the order of the text
    bool hasMultiByte = false;
    bool hasCarriageReturn = false;
    bool hasCharacterReference = false;
    int tooDeepAt = 0; // the line where the elements nest too deeply, which ends the scan; 0 if they do not
};

/// Follows the markup as TinyXML does: an opening tag ends at the first '>' outside its quoted values, a
/// comment at the first "-->" after its "<!--", CDATA at the first "]]>", a declaration at the first '>'
/// outside its quoted version, encoding and standalone, and any other markup at the first '>'.
Scan scanText(const std::string& text);

/// Where TinyXML ends the declaration at the start of the markup, which starts "<?xml" in any case: at the
/// first '>' outside its version, encoding and standalone values, which may be quoted. The place of that
/// '>', or npos where TinyXML stops first.
std::size_t findDeclarationEnd(std::string_view markup);

/// Counts the line of each element again as TinyXML counts while it tracks places, for a text whose line
/// feeds alone do not tell: "\r\n", "\n\r" and a lone '\r' or '\n' each end a line, and the lead byte of a
/// UTF-8 sequence takes the bytes that it announces with it, whatever they are. The text ends in a null
/// byte.
void recountRows(const char* text, std::span<Scan::Element> elements);

namespace detail {
/// The scan looks only at the bytes that can matter to it: '<', '>', the quotes, '&', '#' and the control
/// characters from 8 to 15. The marks of a text of whole blocks of 64 bytes, a word for each, the first byte
/// in its lowest bit, by each way that this build has, the portable one first.
struct ByteMarks {
    std::vector<std::uint64_t> marks;
    bool hasMultiByte = false;
};
std::vector<ByteMarks> markBytesEveryWay(std::string_view blocks);
} // namespace detail

} // namespace Loom::XmlHelper
