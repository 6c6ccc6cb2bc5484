#include "Loom/XmlHelper.h"

#include "Loom/Bytes.h"
#include "Loom/Exception.h"
#include "Loom/ResourceLoader.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>
#include <span>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

namespace Loom::XmlHelper {
namespace {

constexpr int kMaxDepth = 256;

[[noreturn]] void failAt(const std::string& fileName, int line, const std::string& message) {
    throw Exception(fileName + ':' + std::to_string(std::max(line, 1)) + ": " + message);
}

int countLines(std::string_view text) {
    return 1 + static_cast<int>(std::ranges::count(text, '\n'));
}

/// Where TinyXML starts an element: a '<' before a letter, an underscore or any byte from 127 up.
bool startsElement(char next) {
    const auto byte = static_cast<unsigned char>(next);
    return static_cast<unsigned char>((byte | 0x20) - 'a') < 26 || byte == '_' || byte >= 127;
}

bool isNameEnd(char c) {
    return c == ' ' || c == '>' || c == '/' || c == '=' || std::isspace(static_cast<unsigned char>(c));
}

/// What the scan before the parse learns of the text.
struct Scan {
    struct Element {
        std::uint32_t start;
        int row; // counted by line feeds alone
    };
    // In the order of the text.
    std::unique_ptr<Element[]> storage;
    std::span<Element> elements;
    bool hasMultiByte = false;
    bool hasCarriageReturn = false;
    bool hasCharacterReference = false;
    int tooDeepAt = 0; // the line where the elements are nested too deeply, which ends the scan
};

constexpr std::size_t kBlock = 64;

// The scan looks only at the bytes that can matter to it, found 64 at a time: '<' and '>' ((c | 2) == '>'),
// the quotes with '&' and '#' ((c | 5) == '\''), and the control characters from 8 to 15, among them the
// line ends ((c | 7) == 15). Each word of marks has a bit for each byte of a block, the first byte in the
// lowest bit. The marking of whole blocks also tells whether any of their bytes lies beyond ASCII.
using MarkBlocks = bool (*)(const char* text, std::size_t blocks, std::uint64_t* marks);

bool markBlocksPortably(const char* text, std::size_t blocks, std::uint64_t* marks) {
    unsigned char high = 0;
    for (std::size_t block = 0; block < blocks; ++block, text += kBlock) {
        std::uint64_t marked = 0;
        for (std::size_t i = 0; i < kBlock; ++i) {
            const auto c = static_cast<unsigned char>(text[i]);
            high |= c;
            const bool isMarked = (c | 2) == 0x3E || (c | 5) == 0x27 || (c | 7) == 0x0F;
            marked |= static_cast<std::uint64_t>(isMarked) << i;
        }
        marks[block] = marked;
    }
    return (high & 0x80) != 0;
}

#if defined(__SSE2__)
bool markBlocksSse2(const char* text, std::size_t blocks, std::uint64_t* marks) {
    const __m128i two = _mm_set1_epi8(2);
    const __m128i five = _mm_set1_epi8(5);
    const __m128i seven = _mm_set1_epi8(7);
    const __m128i angle = _mm_set1_epi8(0x3E);
    const __m128i quote = _mm_set1_epi8(0x27);
    const __m128i control = _mm_set1_epi8(0x0F);
    __m128i high = _mm_setzero_si128();
    for (std::size_t block = 0; block < blocks; ++block, text += kBlock) {
        std::uint64_t marked = 0;
#pragma GCC unroll 4
        for (std::size_t part = 0; part < kBlock; part += 16) {
            const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + part));
            high = _mm_or_si128(high, bytes);
            const __m128i found = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(_mm_or_si128(bytes, two), angle),
                                                            _mm_cmpeq_epi8(_mm_or_si128(bytes, five), quote)),
                                               _mm_cmpeq_epi8(_mm_or_si128(bytes, seven), control));
            marked |= static_cast<std::uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(found))) << part;
        }
        marks[block] = marked;
    }
    return _mm_movemask_epi8(high) != 0;
}
#endif

#if defined(__x86_64__) && defined(__GNUC__)
/// With AVX2, a byte's two halves each look up the kinds of marked bytes that they can belong to: bit 0 for
/// a control character, bit 1 for the quotes, '&' and '#', bit 2 for '<' and '>'. A byte beyond ASCII looks
/// up nothing.
[[gnu::target("avx2")]] bool markBlocksAvx2(const char* text, std::size_t blocks, std::uint64_t* marks) {
    const __m256i byLow = _mm256_setr_epi8(0, 0, 2, 2, 0, 0, 2, 2, 1, 1, 1, 1, 5, 1, 5, 1, //
                                           0, 0, 2, 2, 0, 0, 2, 2, 1, 1, 1, 1, 5, 1, 5, 1);
    const __m256i byHigh = _mm256_setr_epi8(1, 0, 2, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, //
                                            1, 0, 2, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    const __m256i lowHalf = _mm256_set1_epi8(0x0F);
    const __m256i zero = _mm256_setzero_si256();
    __m256i high = zero;
    for (std::size_t block = 0; block < blocks; ++block, text += kBlock) {
        std::uint64_t unmarked = 0;
#pragma GCC unroll 2
        for (std::size_t half = 0; half < kBlock; half += 32) {
            const __m256i bytes = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(text + half));
            high = _mm256_or_si256(high, bytes);
            const __m256i kinds = _mm256_and_si256(
                _mm256_shuffle_epi8(byLow, bytes),
                _mm256_shuffle_epi8(byHigh, _mm256_and_si256(_mm256_srli_epi16(bytes, 4), lowHalf)));
            const auto none = _mm256_movemask_epi8(_mm256_cmpeq_epi8(kinds, zero));
            unmarked |= static_cast<std::uint64_t>(static_cast<std::uint32_t>(none)) << half;
        }
        marks[block] = ~unmarked;
    }
    return _mm256_movemask_epi8(high) != 0;
}
#endif

/// The fastest way that this processor has.
MarkBlocks chooseMarkBlocks() {
#if defined(__x86_64__) && defined(__GNUC__)
    __builtin_cpu_init();
    if (__builtin_cpu_supports("avx2"))
        return markBlocksAvx2;
#endif
#if defined(__SSE2__)
    return markBlocksSse2;
#else
    return markBlocksPortably;
#endif
}

/// The place of the lowest bit that is set in a word that is not 0.
std::size_t lowestBit(std::uint64_t bits) {
#if defined(__x86_64__) && defined(__GNUC__)
    // Without the widening and the clearing of the result that the compiler adds for countr_zero.
    std::size_t place;
    asm("bsf %1, %0" : "=r"(place) : "r"(bits) : "cc");
    return place;
#else
    return static_cast<std::size_t>(std::countr_zero(bits));
#endif
}

/// The marks of a text, some blocks at a time.
class MarkedText {
public:
    explicit MarkedText(std::string_view text) : mText(text) { markChunk(); }

    /// The marks of the current chunk.
    struct Words {
        const std::uint64_t* begin;
        const std::uint64_t* end;
    };
    Words words() const { return {mMarks.data(), mMarks.data() + mWords}; }

    /// Marks the chunk after the current one; none at the end of the text.
    [[gnu::noinline]] Words markNextChunk() {
        mChunk += mWords * kBlock;
        if (mChunk >= mText.size())
            return {nullptr, nullptr};
        markChunk();
        return words();
    }

    /// Where the current chunk starts in the text.
    std::size_t chunk() const { return mChunk; }
    bool hasMultiByte() const { return mHasMultiByte; }

private:
    static constexpr std::size_t kBlocksAtOnce = 32;

    /// The last block of the text is marked as if null bytes followed it, which are never marked.
    void markChunk() {
        static const MarkBlocks markBlocks = chooseMarkBlocks();
        const std::size_t rest = mText.size() - mChunk;
        const std::size_t whole = std::min(rest / kBlock, kBlocksAtOnce);
        mHasMultiByte |= markBlocks(mText.data() + mChunk, whole, mMarks.data());
        mWords = whole;
        if (whole < kBlocksAtOnce && rest % kBlock != 0) {
            char last[kBlock] = {};
            std::memcpy(last, mText.data() + mChunk + whole * kBlock, rest % kBlock);
            mHasMultiByte |= markBlocks(last, 1, mMarks.data() + whole);
            ++mWords;
        }
    }

    std::string_view mText;
    std::size_t mChunk = 0;
    std::size_t mWords = 0;
    bool mHasMultiByte = false;
    std::array<std::uint64_t, kBlocksAtOnce> mMarks;
};

/// One pass over the text before TinyXML parses it. TinyXML recurses for each level, until the stack runs
/// out: the depth is bounded here, and all other damage is left for it to find. The pass also notes where
/// each element starts and what kind of text it is. It follows the markup as the parser does: an opening
/// tag ends at the first '>' outside its quoted values, a comment at the first "-->", CDATA at the first
/// "]]>", and the other markup at the first '>'.
[[gnu::always_inline]] inline Scan scanTextWith(const std::string& text) {
    Scan scan;
    const char* const p = text.c_str(); // ends in a null byte, which may be read
    MarkedText marked(text);
    const std::uint64_t* word = marked.words().begin;
    const std::uint64_t* words = marked.words().end;
    const char* block = p; // where the block of the current word starts
    std::uint64_t bits = word < words ? *word : 0;
    const char* at = p; // the marked byte that the scan is at
    // Moves to the next marked byte; false at the end of the text.
    const auto next = [&] {
        while (bits == 0) {
            if (++word >= words) {
                const MarkedText::Words chunk = marked.markNextChunk();
                word = chunk.begin;
                words = chunk.end;
                if (!word)
                    return false;
                block = p + marked.chunk() - kBlock;
            }
            block += kBlock;
            bits = *word;
        }
        at = block + lowestBit(bits);
        bits &= bits - 1;
        return true;
    };
    int lineFeeds = 0;
    int depth = 0;
    // The elements are written to storage that grows twice as large when it is full. Layouts have an element
    // in some 100 bytes.
    std::size_t capacity = text.size() / 64 + 16;
    scan.storage = std::make_unique_for_overwrite<Scan::Element[]>(capacity);
    Scan::Element* element = scan.storage.get();
    Scan::Element* elementsEnd = element + capacity;
    const auto growElements = [&] {
        auto larger = std::make_unique_for_overwrite<Scan::Element[]>(2 * capacity);
        element = std::copy(scan.storage.get(), element, larger.get());
        scan.storage = std::move(larger);
        capacity *= 2;
        elementsEnd = scan.storage.get() + capacity;
    };
    // The marked bytes that mean nothing to the state the scan is in.
    const auto note = [&](char c) {
        if (c == '\n')
            ++lineFeeds;
        else if (c == '\r')
            scan.hasCarriageReturn = true;
        else if (c == '&' && at[1] == '#')
            scan.hasCharacterReference = true;
    };

    // Passes the marked bytes up to the one that ends a quoted value or some markup, noting them; false when
    // the text ends first.
    const auto skipTo = [&](auto isEnd) {
        while (next()) {
            if (isEnd())
                return true;
            note(*at);
        }
        return false;
    };
    const auto isAngle = [&] { return *at == '>'; };

    // The two states of the scan are loops of their own.
betweenTags:
    while (next()) {
        if (*at != '<') {
            note(*at);
            continue;
        }
        const char kind = at[1];
        if (startsElement(kind)) {
            if (element == elementsEnd)
                growElements();
            *element++ = {static_cast<std::uint32_t>(at - p), lineFeeds + 1};
            goto inOpeningTag;
        }
        if (kind == '!') {
            const std::string_view markup(at, text.size() - (at - p));
            // The "--" of a "-->" may be that of the "<!--", and the "]]" of a "]]>" cannot be in
            // "<![CDATA[".
            const bool isComment = markup.starts_with("<!--");
            if (isComment || markup.starts_with("<![CDATA[")) {
                const char closing = isComment ? '-' : ']';
                if (!skipTo([&] { return *at == '>' && at[-1] == closing && at[-2] == closing; }))
                    goto end;
                continue;
            }
        } else if (kind == '/') {
            depth = std::max(depth - 1, 0);
        }
        // Any other markup ends at its first '>', whatever quotes it holds.
        if (!skipTo(isAngle))
            goto end;
    }
    goto end;

inOpeningTag:
    while (next()) {
        const char c = *at;
        if (c == '\'' || c == '"') {
            if (!skipTo([&] { return *at == c; }))
                goto end;
        } else if (c == '>') {
            if (at[-1] != '/' && ++depth > kMaxDepth) {
                scan.tooDeepAt = lineFeeds + 1;
                goto end;
            }
            goto betweenTags;
        } else {
            note(c);
        }
    }

end:
    scan.elements = {scan.storage.get(), element};
    scan.hasMultiByte = marked.hasMultiByte();
    return scan;
}

#if defined(__x86_64__) && defined(__GNUC__)
/// The same with the bit instructions of newer processors, which visit the marked bytes with fewer
/// instructions.
[[gnu::target("bmi")]] Scan scanTextWithBmi(const std::string& text) {
    return scanTextWith(text);
}
#endif

Scan scanTextPlainly(const std::string& text) {
    return scanTextWith(text);
}

Scan scanText(const std::string& text) {
#if defined(__x86_64__) && defined(__GNUC__)
    static const auto scan = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("bmi") ? scanTextWithBmi : scanTextPlainly;
    }();
    return scan(text);
#else
    return scanTextPlainly(text);
#endif
}

/// TinyXML reads UTF-8 at some cost per character. A text without bytes beyond ASCII and without
/// character references, which could name a character beyond it, reads the same as single bytes, and
/// then no read goes past its end.
TiXmlEncoding chooseEncoding(const Scan& scan) {
    const bool isAscii = !scan.hasMultiByte && !scan.hasCharacterReference;
    return isAscii ? TIXML_ENCODING_LEGACY : TIXML_ENCODING_UTF8;
}

/// Counts the line of each element again as TinyXML counts while it tracks places, for a text whose line
/// feeds alone do not tell: "\r\n", "\n\r" and a lone '\r' or '\n' each end a line, and the lead byte of a
/// UTF-8 sequence takes the bytes that it announces with it, whatever they are. The text ends in a null
/// byte.
void recountRows(const char* text, std::span<Scan::Element> elements) {
    int row = 1;
    const char* p = text;
    for (Scan::Element& element : elements) {
        for (const char* end = text + element.start; p < end;) {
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
        element.row = row;
    }
}

/// Row() reads a member that the parser sets only while it tracks places.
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

std::vector<detail::ByteMarks> detail::markBytesEveryWay(std::string_view blocks) {
    std::vector<MarkBlocks> ways = {markBlocksPortably};
#if defined(__SSE2__)
    ways.push_back(markBlocksSse2);
#endif
#if defined(__x86_64__) && defined(__GNUC__)
    __builtin_cpu_init();
    if (__builtin_cpu_supports("avx2"))
        ways.push_back(markBlocksAvx2);
#endif
    std::vector<ByteMarks> marks;
    for (const MarkBlocks way : ways) {
        ByteMarks& marked = marks.emplace_back();
        marked.marks.resize(blocks.size() / kBlock);
        marked.hasMultiByte = way(blocks.data(), marked.marks.size(), marked.marks.data());
    }
    return marks;
}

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
