#pragma once

#include "support/GuiTest.h"

#include "Wicker/TextFrame.h"

/// Its default font is made for counting: glyphs of 8x12 that advance by 10, in lines of 20. It has the
/// blank, a to z, 'é' and '€'; anything else is '?' and advances by 5. After an a, a v moves left by 3.
///
/// The image set "icons" holds "key", of 16x10.
class TextTest : public GuiTest {
protected:
    void SetUp() override {
        std::string font = "info face=\"Plain Grid\" size=12\r\n"
                           "common lineHeight=20 base=12 scaleW=256 scaleH=16 pages=1\r\n"
                           "page id=0 file=\"grid.png\"\r\n"
                           "chars count=30\r\n";
        for (std::size_t i = 0; i < kCharacters.size(); ++i) {
            const bool isDefault = kCharacters[i] == '?';
            font += "char id=" + (isDefault ? "-1" : std::to_string(kCharacters[i])) +
                    "   x=" + std::to_string(8 * i) +
                    " y=2 width=8 height=12 xadvance=" + (isDefault ? "5" : "10") + "\r\n";
        }
        writeResource("grid.fnt", font + "kerning first=97 second=118 amount=-3\r\n");
        writeImage("grid.png", 256, 16, Ogre::ColourValue::White);
        writeImage("icons.png", 32, 32, Ogre::ColourValue::White);
        writeResource("icons.imageset",
                      R"(<Imageset Imagefile="icons.png" HorzTextureRes="32" VertTextureRes="32">
                                             <Image Name="key" XPos="4" YPos="6" Width="16" Height="10"/>
                                           </Imageset>)");
        startGui();
        gui().setDefaultFontName("Plain_Grid");
        frame(0); // brings up a game state, whose input reaches the GUI from the next frame on
    }

    /// In the screen's top left corner, 100x100, without a background.
    template <class Class = Wicker::GUI::TextFrame>
    Class& makeLabel(const std::string& properties = "", const std::string& factory = "TextFrame") {
        return make<Class>(factory, "label", at(0, 0, 100, 100) + "BackgroundEnabled='false' " + properties);
    }

    /// The glyphs on the screen, but for blanks, as "a@0,0 b@10,0". 'é' shows as E and '€' as $.
    std::string drawnGlyphs() {
        std::string result;
        for (const Quad& quad : quads()) {
            const char letter =
                quad.texture == "grid.png" ? kShownAs.at(Loom::Math::round(quad.texels.left / 8)) : ' ';
            if (letter != ' ')
                result += std::string(result.empty() ? "" : " ") + letter + "@" +
                          Loom::toString(quad.box.left) + "," + Loom::toString(quad.box.top);
        }
        return result;
    }

private:
    static constexpr std::u32string_view kCharacters = U" abcdefghijklmnopqrstuvwxyzé€?";
    static constexpr std::string_view kShownAs = " abcdefghijklmnopqrstuvwxyzE$?";
};
