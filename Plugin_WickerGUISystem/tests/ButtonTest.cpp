/*
 * Checks how a button draws itself and reacts to the mouse, by comparing the quads of a drawn
 * frame with expected boxes, image names and glyph offsets. The helper turns a quad's texels back
 * into the name of a skin image, so the tests can state a look as text. The last test follows the
 * button's state from its description to the picture.
 */
#include "TextTest.h"

#include "Wicker/ButtonDesc.h"
#include "Wicker/ImageSetManager.h"

using namespace Wicker::GUI;

namespace {

class ButtonTest : public TextTest {
protected:
    /// The name of the skin's image that the frame's quad shows.
    std::string piece(unsigned index) {
        // An image is recognised by its top left corner alone, rounded because texels are floating
        // point. A quad that starts at no image's corner gives an empty name.
        const Box texels = quads().at(index).texels;
        for (const Image& image : ImageSetManager::getInstance().getDefaultImageSet()->getImageArray())
            if (image.xPos == Loom::Math::round(texels.left) && image.yPos == Loom::Math::round(texels.top))
                return image.name.toString();
        return {};
    }
};

TEST_F(ButtonTest, NinePiecesCoverTheRectangleAndACornerMore) {
    // The width of 100.9 counts as 100: the right corner piece starts at 10 + 100 = 110 and ends 8
    // further on, at 118, outside the rectangle itself.
    Frame& button = make("Button", "button", at(10, 20, 100.9f, 40) + "BackgroundColor='0 1 0 1'");
    const float xs[] = {10, 18, 110, 118};
    const float ys[] = {20, 28, 60, 68};

    const std::vector<Quad> drawn = quads();
    ASSERT_EQ(drawn.size(), 9u);
    for (unsigned i = 0; i < 9; ++i) {
        // Pieces run row by row: i = 5 is column 2 of row 1, so its box is 110, 28 to 118, 60.
        EXPECT_EQ(drawn[i].box, (Box{xs[i % 3], ys[i / 3], xs[i % 3 + 1], ys[i / 3 + 1]})) << i;
        EXPECT_EQ(drawn[i].argb, 0xFF00FF00u);
    }
    // The mouse area includes the extra corner, so 117 hits although the rectangle ends at 110.
    EXPECT_TRUE(button.containsAbsolute({117, 67}));
    EXPECT_FALSE(button.containsAbsolute({119, 67}));
}

TEST_F(ButtonTest, LookAndTextFollowTheMouse) {
    makeLabel("", "Button").setText("a");
    const auto look = [&] { return piece(0) + " " + piece(4) + " " + drawnGlyphs(); };

    moveMouse(500, 500);
    EXPECT_EQ(look(), "ButtonNormalTopLeft ButtonNormalCenter a@0,0");
    moveMouse(50, 50);
    // Only the corner piece changes with the state; the centre keeps its normal image throughout.
    EXPECT_EQ(look(), "ButtonHoverTopLeft ButtonNormalCenter a@0,0");
    press();
    EXPECT_EQ(look(), "ButtonPushedTopLeft ButtonNormalCenter a@-2,2");
    moveMouse(500, 500);
    // A pressed button stays pushed while the mouse is away from it, until the release.
    EXPECT_EQ(look(), "ButtonPushedTopLeft ButtonNormalCenter a@-2,2");
    release();
    EXPECT_EQ(look(), "ButtonNormalTopLeft ButtonNormalCenter a@0,0");
}

TEST_F(ButtonTest, TheStateComesOnlyFromAButtonsDescription) {
    moveMouse(500, 500);
    Shape& pushed = makeLabel("ButtonState='2'", "Button");
    EXPECT_EQ(piece(8), "ButtonPushedBottomRight");
    EXPECT_EQ(dynamic_cast<ButtonDesc&>(*pushed.getObjectDesc()).buttonState, ButtonDesc::Pushed);

    Shape& named = *shapes().create("named", "Button");
    EXPECT_EQ(dynamic_cast<ButtonDesc&>(*named.getObjectDesc()).buttonState, 0u);
}

} // namespace
