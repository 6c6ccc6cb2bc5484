/*
 * Turns the text of a bitmap font description into glyphs, kerning tables and texture coordinates.
 * Each line of text becomes a Line, which splits it into a keyword and key=value pairs, and load
 * picks a handler by that keyword. Glyphs are stored in order of arrival behind a default glyph in
 * slot 0, and an index by character leads to them. A kerning line finds its glyphs through that
 * index, so it has an effect only after the char lines of both its characters.
 */
#include "core/FontLoader.h"

#include "Loom/StringUtil.h"
#include "Wicker/GUIRenderOperationData.h"
#include "core/Font.h"
#include "core/Utf8.h"

#include <algorithm>
#include <charconv>

namespace Wicker::GUI {

/// A keyword, followed by pairs of key=value.
class FontLoader::Line {
public:
    // Reading stops at the first key without an equals sign. The pairs are views into the text,
    // which has to outlive the Line.
    explicit Line(std::string_view text) : mUnread(text), mKeyword(takeToken()) {
        for (std::string_view key = takeToken(); takeEqualsSign(); key = takeToken())
            mPairs.emplace_back(key, takeToken());
    }

    std::string_view getKeyword() const { return mKeyword; }

    /// Without its quotes.
    std::string getText(std::string_view key) const {
        return Loom::StringUtil::removeSubstring(find(key), "\"");
    }

    int getNumber(std::string_view key) const {
        const std::string_view text = find(key);
        int number = 0;
        // from_chars takes no plus sign, so it is skipped: "+3" gives 3. On failure number keeps
        // its 0.
        std::from_chars(text.data() + text.starts_with('+'), text.data() + text.size(), number);
        return number;
    }

    // Cut to 16 bits with a sign, so that a -1 written as 65535 comes out as -1 again.
    float getPixels(std::string_view key) const { return static_cast<std::int16_t>(getNumber(key)); }

private:
    using Pair = std::pair<std::string_view, std::string_view>;

    std::string_view find(std::string_view key) const {
        const auto found = std::ranges::find(mPairs, key, &Pair::first);
        return found != mPairs.end() ? found->second : "";
    }

    std::string_view takeToken() {
        mUnread = Loom::StringUtil::trim(mUnread);
        const bool isQuoted = mUnread.starts_with('"');
        const std::size_t end = isQuoted ? mUnread.find('"', 1) : mUnread.find_first_of(" \t=");
        // A quoted token keeps both quotes, so "Open Sans" with its blank stays one token. Without
        // a closing quote the token runs to the end of the line.
        const std::string_view token = end == mUnread.npos ? mUnread : mUnread.substr(0, end + isQuoted);
        mUnread.remove_prefix(token.size());
        return token;
    }

    bool takeEqualsSign() {
        mUnread = Loom::StringUtil::trim(mUnread);
        const bool found = mUnread.starts_with('=');
        mUnread.remove_prefix(found);
        return found;
    }

    // Declared before mKeyword, whose initializer already takes a token from it.
    std::string_view mUnread;
    std::string_view mKeyword;
    std::vector<Pair> mPairs;
};

void FontLoader::load(std::string_view file) {
    for (const std::string& text : Loom::StringUtil::split(file, '\n')) {
        const Line line(text);
        if (line.getKeyword() == "info")
            mFont.mName = Loom::StringUtil::replace(line.getText("face"), " ", "_");
        else if (line.getKeyword() == "common")
            readCommon(line);
        else if (line.getKeyword() == "page")
            mFont.mPage.setTextureName(line.getText("file"));
        else if (line.getKeyword() == "char")
            addGlyph(line);
        else if (line.getKeyword() == "kerning")
            addKerningPair(line);
    }

    // The page's size may come after the glyphs.
    const Ogre::Vector2 texelSize = 1 / mFont.mPageSize;
    for (Glyph& glyph : mFont.mGlyphs) {
        const Ogre::Vector2 topLeft = (glyph.source + kTexelShift) * texelSize;
        const Ogre::Vector2 bottomRight = topLeft + glyph.size * texelSize;
        glyph.uvs = {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
    }
}

void FontLoader::readCommon(const Line& line) {
    mFont.mLineHeight = line.getPixels("lineHeight");
    // At least 1, because load divides by the page size.
    mFont.mPageSize = {std::max(line.getPixels("scaleW"), 1.0f), std::max(line.getPixels("scaleH"), 1.0f)};
}

void FontLoader::addGlyph(const Line& line) {
    constexpr int kDefaultGlyphId = -1;

    Glyph glyph{.source = {line.getPixels("x"), line.getPixels("y")},
                .size = {line.getPixels("width"), line.getPixels("height")},
                .offset = {line.getPixels("xoffset"), line.getPixels("yoffset")},
                .advance = line.getPixels("xadvance")};

    const int id = line.getNumber("id");
    const auto character = static_cast<char32_t>(id);
    constexpr char32_t kNoBreakSpace = 0xA0;
    glyph.blank = character == ' ' || character == kNoBreakSpace || glyph.size.x <= 0 || glyph.size.y <= 0;
    if (id == kDefaultGlyphId) {
        // The index of this glyph stays 0, which is its slot.
        mFont.mGlyphs[Font::kDefaultGlyph] = glyph;
    } else if (character <= Utf8::kLastCharacter && mFont.getGlyphIndex(character) == Font::kDefaultGlyph) {
        if (character >= mFont.mGlyphIndices.size())
            mFont.mGlyphIndices.resize(character + 1, Font::kDefaultGlyph);
        // The first character gets 1, as slot 0 is taken. A character that comes twice keeps its
        // first glyph.
        glyph.index = mFont.mGlyphIndices[character] = static_cast<std::uint32_t>(mFont.mGlyphs.size());
        mFont.mGlyphs.push_back(glyph);
    }
}

void FontLoader::addKerningPair(const Line& line) {
    constexpr char32_t kLastKernedCharacter = 255;

    const auto firstCharacter = static_cast<char32_t>(line.getNumber("first"));
    const std::uint32_t first = mFont.getGlyphIndex(firstCharacter);
    const std::uint32_t second = mFont.getGlyphIndex(static_cast<char32_t>(line.getNumber("second")));
    if (firstCharacter > kLastKernedCharacter || first == Font::kDefaultGlyph ||
        second == Font::kDefaultGlyph)
        return;

    std::vector<float>& kerning = mFont.mGlyphs[first].kerning;
    // The table goes by glyph index, not by character: if A is glyph 1 and V glyph 2, an amount of
    // -1 makes A's table 0, 0, -1.
    if (second >= kerning.size())
        kerning.resize(second + 1);
    if (kerning[second] == 0) // of two equal pairs the first holds
        kerning[second] = static_cast<std::int16_t>(line.getNumber("amount"));
}

} // namespace Wicker::GUI
