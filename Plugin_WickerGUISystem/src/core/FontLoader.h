#pragma once

#include <string_view>

namespace Wicker::GUI {

class Font;

/// Fills a font from the text form of a ".fnt" file. Lines of other kinds are ignored, and a number that is
/// missing or unreadable is 0.
///
///     info face="Open Sans"
///     common lineHeight=18 scaleW=512 scaleH=128
///     page id=0 file="OpenSans.dds"
///     char id=65 x=10 y=0 width=11 height=12 xoffset=-1 yoffset=3 xadvance=9
///     kerning first=65 second=86 amount=-1
class FontLoader {
public:
    explicit FontLoader(Font& font) : mFont(font) {}

    void load(std::string_view file);

private:
    class Line;

    void readCommon(const Line& line);
    void addGlyph(const Line& line);
    void addKerningPair(const Line& line);

    Font& mFont;
};

} // namespace Wicker::GUI
