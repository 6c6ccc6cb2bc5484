/*
 * Drives a text input box by clicks, characters and key codes, then checks its text, the place of
 * its caret and the blinking. makeBox() comes first, because the box takes typed text only while a
 * click has made it active. The caret has no accessor here: its rectangle is read as the last quad
 * drawn. Expected positions follow from the fixture's font, 10 pixels per letter and 20 per line,
 * in a box of 100x100.
 */
#include "TextTest.h"

#include "Wicker/TextInputFrame.h"
#include "core/Font.h"

using namespace Wicker::GUI;

namespace {

class TextInputFrameTest : public TextTest {
protected:
    /// Made active by a click.
    TextInputFrame& makeBox(const std::string& text, const std::string& properties = "") {
        auto& box = makeLabel<TextInputFrame>(properties, "TextInputFrame");
        box.setText(text);
        // Taken while the caret is still the first child, so the pointer stays right when a test
        // adds further children.
        mCaret = box.getChildShape(0);
        frame(0);
        click(50, 50);
        return box;
    }

    /// < > ^ $ and ~ are Left, Right, Home, End and Delete; all else is typed.
    static void edit(TextInputFrame& box, std::u32string_view keys) {
        for (const char32_t key : keys) {
            // The order in this string has to match the key constants from KeyLeft on: '$' at
            // index 2 sends KeyLeft + 2. Anything not found, '\b' and '\r' included, goes in as a
            // character.
            if (const std::size_t index = std::u32string_view(U"<>$^~").find(key); index != keys.npos)
                box.onPressed(TextInputFrame::KeyLeft + static_cast<unsigned>(index));
            else
                box.injectChar(key);
        }
    }

    Shape* mCaret = nullptr;
};

TEST_F(TextInputFrameTest, TakesTheKeyboardWhileItIsActive) {
    TextInputFrame& box = makeBox("a");
    type("é<fx>");
    EXPECT_EQ(box.getText(), "aé<fx>");

    click(500, 500);
    type("b");
    EXPECT_EQ(box.getText(), "aé<fx>");
}

TEST_F(TextInputFrameTest, EditsByWholeCharacters) {
    // In the row "^>~$>~b", Home and Right stop behind 'a', Delete takes both bytes of 'é', End
    // goes behind '€', where Right and Delete do nothing, and 'b' is appended. The last row shows
    // that stray bytes are deleted one at a time.
    const struct {
        const char* before;
        std::u32string_view keys;
        const char* after;
    } cases[] = {
        {"", U"\b~<>a\ré€\U0001F511", "a\né€\U0001F511"},
        {"aé€", U"\b", "aé"},
        {"aé€", U"<\bb", "ab€"},
        {"aé€", U"^<\b>>b", "aéb€"},
        {"aé€", U"^>~$>~b", "a€b"},
        {"a\x80\xC3", U"\b\b", "a"},
    };
    for (const auto& c : cases) {
        TextInputFrame& box = makeBox(c.before);
        edit(box, c.keys);
        EXPECT_EQ(box.getText(), c.after);
        shapes().destroyShape(box);
    }
}

TEST_F(TextInputFrameTest, TheCaretStaysInsideATextSetFromOutside) {
    TextInputFrame& box = makeBox("abcdef");
    box.setText("a");
    edit(box, U"b");
    EXPECT_EQ(box.getText(), "ab");

    // The caret stood behind "ab", at byte 2, which is now inside the three bytes of '€'. It has
    // to fall back to the start of that character, or 'c' would split it.
    box.setText("€");
    edit(box, U"c");
    EXPECT_EQ(box.getText(), "c€");
}

TEST_F(TextInputFrameTest, TheCaretStandsWhereTheNextCharacterGoes) {
    // "abcdefgh ijk" is 120 wide and wraps at the blank: eight steps from Home end at 80,0 and the
    // ninth at 0,20. Centred, "ijk" leaves 70 free, hence 35. In the last row FontScale also
    // applies to the spacings: two letters take 2 * (10 + 1) * 2 = 44.
    const struct {
        const char* properties;
        const char* text;
        std::u32string_view keys;
        Ogre::Vector2 caret;
        float height = 20;
    } cases[] = {
        {"Padding='5'", "ab", U"^", {5, 5}},
        {"", "aéb", U"<", {20, 0}},
        {"", "ab", U"\r", {0, 20}},
        {"", "a\nb", U"^>>", {0, 20}},
        {"", "abcdefgh ijk", U"<", {20, 20}},
        {"", "abcdefgh ijk", U"^>>>>>>>>>", {0, 20}},
        {"HorzTextAlignment='1'", "abcdefgh ijk", U"^>>>>>>>>>", {35, 20}},
        {"", "abcdefgh ijk", U"^>>>>>>>>", {80, 0}},
        {"HorzTextAlignment='2'", "abc", U"<", {90, 0}},
        {"VertTextAlignment='1'", "a\nb\nc", U"^>", {10, 20}},
        {"FontScale='2' CharSpacing='1' LineSpacing='2'", "a\nbc", U"$", {44, 44}, 40},
    };
    for (const auto& c : cases) {
        TextInputFrame& box = makeBox(c.text, c.properties);
        edit(box, c.keys);
        const Box caret = quads().back().box;
        EXPECT_EQ(Ogre::Vector2(caret.left, caret.top), c.caret) << c.properties << c.text;
        EXPECT_EQ(caret.bottom - caret.top, c.height);
        shapes().destroyShape(box);
    }
}

TEST_F(TextInputFrameTest, AShownCaretMovesWithItsKeysAtOnce) {
    const struct {
        std::u32string_view keys;
        float left;
    } cases[] = {{U"<", 10}, {U"^", 0}, {U">", 10}, {U"$", 20}, {U"<~", 10}};
    // All rows share this box, so each starts where the one before left the caret.
    TextInputFrame& box = makeBox("ab");
    edit(box, U"$");
    for (const auto& c : cases) {
        frame(0); // the frame after a caret was placed anew draws it once more
        frame(0);
        edit(box, c.keys);
        EXPECT_EQ(quads().back().box.left, c.left) << c.left;
    }
}

TEST_F(TextInputFrameTest, TheCaretIsAsHighAsTheLinesOfTheDefaultFont) {
    edit(makeBox("a"), U"$");
    EXPECT_EQ(quads().back().box.bottom, 20);

    // No key follows: the new default font alone has to change the height of the caret.
    gui().setDefaultFontName("Tahoma");
    EXPECT_EQ(quads().back().box.bottom, gui().getFontByName("Tahoma")->getLineHeight());
}

TEST_F(TextInputFrameTest, TheCaretBlinksWhileActiveWhateverOtherChildrenThereAre) {
    TextInputFrame& box = makeBox("");
    Frame& backdrop = make("Frame", "backdrop", at(0, 0, 5, 5) + "Depth='200'");
    box.addChild(&backdrop);

    step(0.6f);
    EXPECT_TRUE(mCaret->getVisible());
    step(0.1f);
    EXPECT_FALSE(mCaret->getVisible());
    step(0.7f);
    EXPECT_TRUE(mCaret->getVisible());
    step(0.7f);
    EXPECT_FALSE(mCaret->getVisible());

    type("a");
    step(0.6f);
    EXPECT_TRUE(mCaret->getVisible());

    // Hovering over the inactive box must not bring the caret back, and hiding it must leave the
    // other child alone.
    click(500, 500);
    moveMouse(50, 50);
    step(0.7f);
    EXPECT_FALSE(mCaret->getVisible());
    EXPECT_TRUE(backdrop.getVisible());
}

TEST_F(TextInputFrameTest, AnInlineImageCanBeDeleted) {
    // One backspace removes the whole tag like a single character; its quad remains, shrunk to an
    // empty box.
    edit(makeBox("a<img image=key image_set=icons>"), U"\b");
    EXPECT_EQ(quads().at(0).box, (Box{0, 0, 0, 0}));
    EXPECT_EQ(drawnGlyphs(), "a@0,0");
}

} // namespace
