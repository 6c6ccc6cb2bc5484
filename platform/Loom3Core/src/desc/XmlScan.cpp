#include "desc/XmlScan.h"

#include <tinyxml.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cctype>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Loom::XmlHelper {
namespace {

constexpr int kMaxDepth = 256;
constexpr std::size_t kBlock = 64;

// The marked bytes are found a block at a time: '<' and '>' ((c | 2) == '>'), the quotes with '&' and '#'
// ((c | 5) == '\''), and the control characters from 8 to 15, among them the line ends ((c | 7) == 15).
// Marking also tells whether any byte of the blocks lies beyond ASCII.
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
/// The same 16 bytes at a time; every x86-64 processor has SSE2.
bool markBlocksSse2(const char* text, std::size_t blocks, std::uint64_t* marks) {
    __m128i high = _mm_setzero_si128();
    const auto mark = [&high](const char* part) -> std::uint64_t {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(part));
        high = _mm_or_si128(high, bytes);
        const auto is = [&bytes](char bits, char value) {
            return _mm_cmpeq_epi8(_mm_or_si128(bytes, _mm_set1_epi8(bits)), _mm_set1_epi8(value));
        };
        const __m128i found = _mm_or_si128(_mm_or_si128(is(2, 0x3E), is(5, 0x27)), is(7, 0x0F));
        return static_cast<unsigned>(_mm_movemask_epi8(found));
    };
    for (std::size_t block = 0; block < blocks; ++block, text += kBlock)
        marks[block] = mark(text) | mark(text + 16) << 16 | mark(text + 32) << 32 | mark(text + 48) << 48;
    return _mm_movemask_epi8(high) != 0;
}
constexpr MarkBlocks kMarkBlocks = markBlocksSse2;
#else
constexpr MarkBlocks kMarkBlocks = markBlocksPortably;
#endif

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
    Words markNextChunk() {
        mChunk += mWords * kBlock;
        if (mChunk >= mText.size())
            return {nullptr, nullptr};
        markChunk();
        return words();
    }

    bool hasMultiByte() const { return mHasMultiByte; }

private:
    static constexpr std::size_t kBlocksAtOnce = 32;

    /// The last block of the text is marked as if null bytes followed it, which are never marked.
    void markChunk() {
        const std::size_t rest = mText.size() - mChunk;
        const std::size_t whole = std::min(rest / kBlock, kBlocksAtOnce);
        markBlocks(mText.data() + mChunk, whole, mMarks.data());
        mWords = whole;
        if (whole < kBlocksAtOnce && rest % kBlock != 0) {
            char last[kBlock] = {};
            std::memcpy(last, mText.data() + mChunk + whole * kBlock, rest % kBlock);
            markBlocks(last, 1, mMarks.data() + whole);
            ++mWords;
        }
    }

    /// Where a byte lies beyond ASCII, the text is read as UTF-8, and the lead bytes are marked too.
    void markBlocks(const char* text, std::size_t blocks, std::uint64_t* marks) {
        if (!kMarkBlocks(text, blocks, marks))
            return;
        mHasMultiByte = true;
        for (std::size_t block = 0; block < blocks; ++block, text += kBlock) {
            for (std::size_t i = 0; i < kBlock; ++i) {
                if (TiXmlBase::utf8ByteTable[static_cast<unsigned char>(text[i])] > 1)
                    marks[block] |= std::uint64_t{1} << i;
            }
        }
    }

    std::string_view mText;
    std::size_t mChunk = 0; // where the current chunk starts in the text
    std::size_t mWords = 0;
    bool mHasMultiByte = false;
    std::array<std::uint64_t, kBlocksAtOnce> mMarks;
};

/// Where the scan is in the text, and what it has counted. The marks and the elements are kept apart from
/// it, so that its fields can stay in registers.
struct Cursor {
    explicit Cursor(std::string_view text, MarkedText& marked)
        : text(text), marked(marked), word(marked.words().begin), words(marked.words().end),
          block(text.data()), bits(word < words ? *word : 0) {}

    /// Moves to the next marked byte; false at the end of the text.
    bool next() {
        while (bits == 0) {
            if (!nextWord())
                return false;
        }
        at = block + std::countr_zero(bits);
        bits &= bits - 1;
        return true;
    }

    /// Passes the marked bytes before `end`, which lies at most four bytes past the marked byte.
    void skipBefore(const char* end) {
        const auto offset = static_cast<std::size_t>(end - block);
        if (offset < kBlock) {
            bits &= ~std::uint64_t{0} << offset;
        } else {
            bits = 0;
            nextWordMask = ~std::uint64_t{0} << (offset - kBlock);
        }
    }

    /// Moves to the marks of the next block; false at the end of the text.
    bool nextWord() {
        if (++word >= words) {
            const MarkedText::Words chunk = marked.markNextChunk();
            if (!chunk.begin)
                return false;
            word = chunk.begin;
            words = chunk.end;
        }
        block += kBlock;
        bits = *word & nextWordMask;
        nextWordMask = ~std::uint64_t{0};
        return true;
    }

    std::string_view text; // ends in a null byte, which may be read
    MarkedText& marked;
    const std::uint64_t* word; // the marks of the block that starts at `block`
    const std::uint64_t* words;
    const char* block;
    std::uint64_t bits;                             // the marks of the word that next() has not visited
    std::uint64_t nextWordMask = ~std::uint64_t{0}; // which marks of the next word are left to visit
    const char* at = nullptr;                       // the marked byte that next() has moved to
    int lineFeeds = 0;
    int depth = 0;
    bool hasCarriageReturn = false;
    bool hasCharacterReference = false;
    int tooDeepAt = 0;
};

/// Where TinyXML starts an element: a '<' before a letter, an underscore or any byte from 127 up.
bool startsElement(char next) {
    const auto byte = static_cast<unsigned char>(next);
    return static_cast<unsigned char>((byte | 0x20) - 'a') < 26 || byte == '_' || byte >= 127;
}

/// Takes note of a marked byte that means nothing to the state the scan is in.
void note(Cursor& cursor) {
    const char* const at = cursor.at;
    if (*at == '\n')
        ++cursor.lineFeeds;
    else if (*at == '\r')
        cursor.hasCarriageReturn = true;
    else if (*at == '&' && at[1] == '#')
        cursor.hasCharacterReference = true;
}

/// Takes a marked byte of text or of a quoted value, which TinyXML reads as characters: in UTF-8 a lead
/// byte takes the bytes that it announces with it, whatever they are.
inline void readCharacter(Cursor& cursor) {
    const auto byte = static_cast<unsigned char>(*cursor.at);
    if (byte < 0x80)
        note(cursor);
    else
        cursor.skipBefore(cursor.at + std::max(TiXmlBase::utf8ByteTable[byte], 1));
}

/// Passes a quoted value up to its closing quote; false when the text ends first.
bool skipQuotedValue(Cursor& cursor, char quote) {
    while (cursor.next()) {
        if (*cursor.at == quote)
            return true;
        readCharacter(cursor);
    }
    return false;
}

/// Passes the marked bytes up to the one that ends some markup, noting them; false when the text ends
/// first.
template <class IsEnd>
bool skipTo(Cursor& cursor, IsEnd isEnd) {
    while (cursor.next()) {
        if (isEnd(cursor.at))
            return true;
        note(cursor);
    }
    return false;
}

bool isSpace(char c) {
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

/// Passes what TinyXML takes for white space: in UTF-8, three marks of byte order too.
std::size_t skipSpace(std::string_view text, std::size_t at) {
    while (at < text.size()) {
        const std::string_view next = text.substr(at, 3);
        if (next == "\xEF\xBB\xBF" || next == "\xEF\xBF\xBE" || next == "\xEF\xBF\xBF")
            at += 3;
        else if (isSpace(text[at]))
            ++at;
        else
            break;
    }
    return at;
}

bool startsWithCaseless(std::string_view text, std::string_view lowerStart) {
    return text.size() >= lowerStart.size() &&
           std::ranges::equal(text.substr(0, lowerStart.size()), lowerStart, [](char c, char lower) {
               return std::tolower(static_cast<unsigned char>(c)) == lower;
           });
}

/// Where the value of a declaration's attribute whose name starts at `at` ends, as TinyXML reads it; npos
/// where TinyXML stops.
std::size_t findAttributeEnd(std::string_view text, std::size_t at) {
    const auto isNameByte = [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || static_cast<unsigned char>(c) >= 127 ||
               std::string_view("_-.:").find(c) != std::string_view::npos;
    };
    while (at < text.size() && text[at] != '\0' && isNameByte(text[at]))
        ++at;
    at = skipSpace(text, at);
    if (at >= text.size() || text[at] != '=')
        return std::string_view::npos;
    at = skipSpace(text, at + 1);
    const char quote = at < text.size() ? text[at] : '\0';
    if (quote == '\'' || quote == '"') {
        // A quoted value is read as UTF-8: a lead byte takes the bytes that it announces with it.
        for (++at; at < text.size() && text[at] != '\0';
             at += std::max(TiXmlBase::utf8ByteTable[static_cast<unsigned char>(text[at])], 1)) {
            if (text[at] == quote)
                return at + 1;
        }
        return std::string_view::npos;
    }
    for (; at < text.size() && text[at] != '\0' && !isSpace(text[at]) && text[at] != '/' && text[at] != '>';
         ++at) {
        if (text[at] == '\'' || text[at] == '"')
            return std::string_view::npos;
    }
    return at;
}

/// Passes the markup that starts at the '<' the scan is at and is no element; false when the text ends
/// first or TinyXML stops inside it.
bool skipMarkup(Cursor& cursor) {
    const char* const start = cursor.at;
    const std::string_view markup(start, cursor.text.size() - (start - cursor.text.data()));
    // The markup ends at the first '>' from `earliest` on that follows two `closing`s, or any when that is 0.
    const char* earliest = start;
    char closing = '\0';
    if (start[1] == '/') { // the text ends in a null byte
        cursor.depth = std::max(cursor.depth - 1, 0);
    } else if (markup.starts_with("<!--")) {
        earliest = start + 6; // the "--" of its end comes after the "<!--"
        closing = '-';
    } else if (markup.starts_with("<![CDATA[")) {
        closing = ']'; // "<![CDATA[" holds no "]]"
    } else if (startsWithCaseless(markup, "<?xml")) {
        const std::size_t end = findDeclarationEnd(markup);
        if (end == std::string_view::npos)
            return false;
        earliest = start + end;
    }
    return skipTo(cursor, [&](const char* at) {
        return *at == '>' && at >= earliest && (closing == '\0' || (at[-1] == closing && at[-2] == closing));
    });
}

enum class State { BetweenTags, InOpeningTag, End };

State scanBetweenTags(Cursor& cursor, std::vector<Scan::Element>& elements) {
    while (cursor.next()) {
        const char* const at = cursor.at;
        if (*at != '<') {
            readCharacter(cursor);
        } else if (startsElement(at[1])) {
            const auto start = static_cast<std::uint32_t>(at - cursor.text.data());
            elements.push_back({start, cursor.lineFeeds + 1});
            return State::InOpeningTag;
        } else if (!skipMarkup(cursor)) {
            return State::End;
        }
    }
    return State::End;
}

State scanOpeningTag(Cursor& cursor) {
    while (cursor.next()) {
        const char c = *cursor.at;
        if (c == '\'' || c == '"') {
            if (!skipQuotedValue(cursor, c))
                return State::End;
        } else if (c == '>') {
            if (cursor.at[-1] != '/' && ++cursor.depth > kMaxDepth) {
                cursor.tooDeepAt = cursor.lineFeeds + 1;
                return State::End;
            }
            return State::BetweenTags;
        } else {
            note(cursor);
        }
    }
    return State::End;
}

} // namespace

std::size_t findDeclarationEnd(std::string_view markup) {
    std::size_t at = 5;
    while (at < markup.size() && markup[at] != '\0') {
        if (markup[at] == '>')
            return at;
        at = skipSpace(markup, at);
        const std::string_view rest = markup.substr(std::min(at, markup.size()));
        if (startsWithCaseless(rest, "version") || startsWithCaseless(rest, "encoding") ||
            startsWithCaseless(rest, "standalone")) {
            at = findAttributeEnd(markup, at);
        } else {
            while (at < markup.size() && markup[at] != '\0' && markup[at] != '>' && !isSpace(markup[at]))
                ++at;
        }
    }
    return std::string_view::npos;
}

Scan scanText(const std::string& text) {
    Scan scan;
    // Layouts have an element in some 100 bytes.
    scan.elements.reserve(text.size() / 64 + 16);
    MarkedText marked(text);
    Cursor cursor(text, marked);
    for (State state = State::BetweenTags; state != State::End;)
        state = state == State::BetweenTags ? scanBetweenTags(cursor, scan.elements) : scanOpeningTag(cursor);
    scan.hasMultiByte = marked.hasMultiByte();
    scan.hasCarriageReturn = cursor.hasCarriageReturn;
    scan.hasCharacterReference = cursor.hasCharacterReference;
    scan.tooDeepAt = cursor.tooDeepAt;
    return scan;
}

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

std::vector<detail::ByteMarks> detail::markBytesEveryWay(std::string_view blocks) {
    std::vector<MarkBlocks> ways = {markBlocksPortably};
#if defined(__SSE2__)
    ways.push_back(markBlocksSse2);
#endif
    std::vector<ByteMarks> marks;
    for (const MarkBlocks way : ways) {
        ByteMarks& marked = marks.emplace_back();
        marked.marks.resize(blocks.size() / kBlock);
        marked.hasMultiByte = way(blocks.data(), marked.marks.size(), marked.marks.data());
    }
    return marks;
}

} // namespace Loom::XmlHelper
