/*
 * Compares what the window shows with the source pictures, texel by texel where it can. The
 * fixture builds a speckled image, writes it out together with an image set, an atlas and a font
 * that all cut the same part from it, and then starts the GUI. The tests draw that part by
 * different routes and also cover moved frames, render hooks, outlines, nested scissors, large
 * vertex counts, alpha masks and unloaded textures. Reading a pixel or a screenshot is what makes
 * them see the current state, so changes to shapes come before it.
 */
#include "support/GuiTest.h"

#include "Loom/RenderTask.h"
#include "Wicker/FrameDesc.h"
#include "Wicker/ImageSetManager.h"
#include "Wicker/ScissorScope.h"
#include "Wicker/TextFrame.h"

#include <OgreTexture.h>

#include <set>

using namespace Wicker::GUI;
using Ogre::ColourValue;

namespace {

constexpr unsigned kWidth = 32;
constexpr unsigned kHeight = 16;

/// Opaque, and no two neighbours alike, so that any blur or shift shows.
Ogre::Image makeSpeckles() {
    Ogre::Image image(Ogre::PF_A8R8G8B8, kWidth, kHeight);
    auto* texels = reinterpret_cast<std::uint32_t*>(image.getData());
    // Counting from 1 keeps the first texel from being black like the empty screen. The product
    // wraps at 32 bits, and the high byte is then forced to full alpha.
    for (std::uint32_t i = 0; i < kWidth * kHeight; ++i)
        texels[i] = 0xFF000000 | (i + 1) * 2654435761u;
    return image;
}

/// 8x4 texels of DXT5: a clear block, then an opaque red one.
std::string makeHalfClearDds() {
    // The 4 bytes of the mark and the header of 124 fill 32 words, so the two blocks of 16 bytes
    // start at words 32 and 36. Words not set below stay zero, among them the alpha of the first
    // block, which makes it clear.
    std::uint32_t words[40] = {0x20534444, 124, 0x81007, 4, 8, 32}; // "DDS ", then size, flags, height, width
    words[19] = 32;
    words[20] = 4;
    words[21] = 0x35545844; // "DXT5"
    words[27] = 0x1000;
    words[36] = 0xFFFF;
    words[34] = words[38] = 0xF800F800;
    // The length has to be given, as a string built from the pointer alone would end at the first
    // zero byte.
    return {reinterpret_cast<const char*>(words), sizeof words};
}

class PixelTest : public GuiTest {
protected:
    void SetUp() override {
        // The window size matters to the tests: the atlas picture is placed right against its last
        // column and row.
        options.displayMode = Loom::DisplayMode::Window;
        options.settings["window_size"] = "640x480";
        writeImage("speckles.png", mSpeckles);
        writeResource("cut.imageset",
                      R"(<Imageset Imagefile="speckles.png" HorzTextureRes="32" VertTextureRes="16">
                                           <Image Name="part" XPos="5" YPos="3" Width="12" Height="7"/>
                                         </Imageset>)");
        // In texels the place is 0.171875 * 32 = 5.5 and 0.21875 * 16 = 3.5, the middle of texel
        // (5, 3). The size is 0.375 * 32 = 12 by 0.4375 * 16 = 7, the same part as in the image
        // set.
        writeResource("atlas.tai", "size=32 16\n"
                                   "part.png speckles.png, 0, 2D, 0.171875, 0.21875, 0, 0.375, 0.4375\n");
        // Character 65 is the letter A, which thereby looks like the same part of the speckles.
        writeResource("speckles.fnt", "info face=speckles\n"
                                      "common lineHeight=7 scaleW=32 scaleH=16\n"
                                      "page file=\"speckles.png\"\n"
                                      "char id=65 x=5 y=3 width=12 height=7 xadvance=12\n");
        startGui();
    }

    /// The screen shows these texels of the speckles at that place, and black all round them.
    testing::AssertionResult showsSpeckles(int left, int top, const Ogre::Rect& texels) {
        const Ogre::Image screen = screenshot();
        // Runs one pixel beyond the texels on all four sides, so a picture drawn too large or
        // shifted fails too. The place must leave room for that border within the window.
        for (int y = -1; y <= texels.height(); ++y) {
            for (int x = -1; x <= texels.width(); ++x) {
                const bool inside = x >= 0 && y >= 0 && x < texels.width() && y < texels.height();
                const ColourValue expected =
                    inside ? mSpeckles.getColourAt(texels.left + x, texels.top + y, 0) : ColourValue::Black;
                // The tolerance is below one step of an 8-bit channel, 1 / 255 or about 0.004, so
                // the colours have to be exact.
                if (auto same = coloursMatch(screen.getColourAt(left + x, top + y, 0), expected, 0.001f);
                    !same)
                    return same << " at " << x << ", " << y;
            }
        }
        return testing::AssertionSuccess();
    }

    Frame& fill(const std::string& name, const std::string& place, const std::string& colour) {
        return make("Frame", name, place + "BackgroundEnabled='true' BackgroundColor='" + colour + "'");
    }

    // Made together with the fixture, so it exists before SetUp writes it to the file, and it
    // stays the reference for the comparisons.
    const Ogre::Image mSpeckles = makeSpeckles();
    const Ogre::Rect mWhole{0, 0, kWidth, kHeight};
    // Right and bottom are exclusive: 5 + 12 = 17 and 3 + 7 = 10.
    const Ogre::Rect mPart{5, 3, 17, 10};
};

TEST_F(PixelTest, PicturesAtTheirOwnSizeEqualTheirFile) {
    make("Frame", "whole",
         at(10, 20, 32, 16) + "ImageSetName='speckles.png' BackgroundImageName='speckles.png'");
    make("Frame", "cut", at(101, 21, 12, 7) + "ImageSetName='cut' BackgroundImageName='part'");
    // Ends at x = 639 and y = 479, which leaves exactly the one border pixel that showsSpeckles
    // reads in a window of 640 by 480.
    make("Frame", "atlas", at(627, 472, 12, 7) + "ImageSetName='atlas' BackgroundImageName='part'");
    const std::string text =
        "BackgroundEnabled='false' FontName='speckles' TextColor='1 1 1 1' OutlineMode='1'";
    make<TextFrame>("TextFrame", "glyph", at(203, 50, 99, 99) + text).setText("A");
    make<TextFrame>("TextFrame", "inline", at(303, 50, 99, 99) + text)
        .setText("<img image=part image_set=cut>");

    // Linear filtering must give the exact texels as well. It does so only if texel centres fall
    // on pixel centres; an offset of half a pixel would blend neighbours.
    for (const Ogre::FilterOptions filter : {Ogre::FO_POINT, Ogre::FO_LINEAR}) {
        SCOPED_TRACE(filter);
        gui().setSettings({.frameMinFilter = filter, .textFrameMinFilter = filter});
        EXPECT_TRUE(showsSpeckles(10, 20, mWhole));
        EXPECT_TRUE(showsSpeckles(101, 21, mPart));
        EXPECT_TRUE(showsSpeckles(627, 472, mPart));
        EXPECT_TRUE(showsSpeckles(203, 50, mPart));
        EXPECT_TRUE(showsSpeckles(303, 50, mPart));
    }
}

TEST_F(PixelTest, AFrameThatOnlyMovedIsDrawnAtItsNewPlace) {
    Frame& picture =
        make("Frame", "whole",
             at(10, 20, 32, 16) + "ImageSetName='speckles.png' BackgroundImageName='speckles.png'");
    // Its vertices get their new places in the video memory too, without a rebuild; the check would make one,
    // and turning it off makes one more, as the vertices then go straight into the video memory.
    gui().setCheckCachedFrames(false);
    EXPECT_TRUE(showsSpeckles(10, 20, mWhole));
    // Read after a picture was taken, so that the rebuild caused by turning the check off is
    // already counted and any further one comes from the move.
    const std::uint32_t rebuilds = gui()._getRebuildCount();
    picture.setPosition(Loom::UVector2::pixels(200, 100));
    EXPECT_TRUE(showsSpeckles(200, 100, mWhole));
    // This lies within the old place, which must be empty now.
    EXPECT_TRUE(coloursMatch(pixel(20, 25), ColourValue::Black));
    EXPECT_EQ(gui()._getRebuildCount(), rebuilds);
}

TEST_F(PixelTest, EitherHookDrawsTrueColoursEvenAfterAFrameThatFailed) {
    writeResource("lost.tai", "a.png lost.png, 0, 2D, 0, 0, 0, 1, 1");
    for (const bool simpleRendering : {false, true}) {
        SCOPED_TRACE(simpleRendering);
        // The rendering mode is chosen between creating the application and starting it, so both
        // rounds need a fresh one.
        stop();
        options.plugins = {"Plugin_WickerGUISystem"};
        create();
        Loom::RenderTask::setSimpleRenderingEnabled(simpleRendering);
        app().start();
        gui().setCheckCachedFrames(true);

        // The atlas names a texture that was not written, so this frame fails while drawing.
        // Colours are checked afterwards to show that the failure left no wrong render state
        // behind.
        Frame& lost = make("Frame", "lost", "ImageSetName='lost' BackgroundImageName='a'");
        frame();
        EXPECT_EQ(LogWatch::takeErrors("lost.png"), 1);
        // Hidden, so that the pictures below are not disturbed by the same failure.
        lost.setVisible(false);

        fill("red", at(0, 0, 20, 10), "1 0 0 1");
        fill("veil", at(10, 0, 20, 10), "0 0 1 0.5");
        EXPECT_TRUE(coloursMatch(pixel(5, 5), ColourValue::Red));
        // The veil overlaps the red from x = 10 to 20. Half of blue over red gives (0.5, 0, 0.5).
        EXPECT_TRUE(coloursMatch(pixel(15, 5), ColourValue(0.5f, 0, 0.5f)));
    }
}

TEST_F(PixelTest, EachOutlineModeLooksItsOwnWay) {
    fill("ground", at(0, 0, 100, 40), "0 1 0 1");
    auto& label =
        make<TextFrame>("TextFrame", "label",
                        at(4, 4, 90, 30) + "BackgroundEnabled='false' FontName='Tahoma' TextColor='1 0 0 1'");
    label.setText("HIM");

    std::set<std::vector<std::uint32_t>> looks;
    for (const eOutlineMode mode :
         {eOutlineMode::Disabled, eOutlineMode::SinglePass, eOutlineMode::MultiPass, eOutlineMode::Shadow}) {
        SCOPED_TRACE(static_cast<int>(mode));
        label.setOutlineMode(mode);
        const Ogre::Image screen = screenshot();
        std::vector<std::uint32_t> look;
        bool hasRed = false;
        bool hasDark = false;
        for (unsigned i = 0; i < 100 * 40; ++i) {
            const ColourValue colour = screen.getColourAt(i % 100, i / 100, 0);
            look.push_back(colour.getAsARGB());
            hasRed |= colour.r > 0.9f;
            // Smooth glyph edges mix red with the green ground, so red and green still add up to
            // about 1. A sum below 0.5 therefore has to come from an outline or a shadow.
            hasDark |= colour.r + colour.g < 0.5f;
        }
        EXPECT_TRUE(hasRed);
        EXPECT_EQ(hasDark, mode != eOutlineMode::Disabled);
        // The insertion fails if an earlier mode gave exactly the same pixels.
        EXPECT_TRUE(looks.insert(look).second);
    }
}

/// Shows its children only within its own rectangle.
class Clipper : public Frame {
public:
    // Switches off the usual search for children, because queueForRendering does it itself inside
    // the scissor.
    explicit Clipper(const Loom::ObjectDesc& desc) : Frame(desc) { setFindVisibleChildShapes(false); }

    // The scissor lasts until the end of this method, so the children have to be found before it
    // returns. Clippers among them open their own scissor within this one, which is how nesting
    // comes about. The base method is not called, so the clipper draws nothing of its own.
    void queueForRendering(float timeStep, unsigned visibilityMask) override {
        const Corners corners = transformRectangle(getRectangle());
        // Two opposite corners describe the rectangle only while the frame is not turned.
        const ScissorScope scissor(corners[0], corners[2]);
        findVisibleChildShapes(timeStep, visibilityMask);
    }
    Frame* _asFrameDrawnOnItsCorners() override { return nullptr; }
};

TEST_F(PixelTest, NestedScissorsClipToWhatTheyShare) {
    ShapeManager::registerObjectFactory<Clipper, FrameDesc>("Clipper");
    // The picture's top left is at 105 - 5 = 100 and 103 - 3 = 100, so the inner clipper cuts off
    // 5 columns and 3 rows. The outer one ends at (117, 110), which leaves 12 by 7 texels from (5,
    // 3), exactly mPart.
    Frame& outer = make("Clipper", "outer", at(0, 0, 117, 110));
    Frame& inner = make("Clipper", "inner", at(105, 103, 200, 200));
    outer.addChild(&inner);
    inner.addChild(
        &make("Frame", "picture",
              at(-5, -3, 32, 16) + "ImageSetName='speckles.png' BackgroundImageName='speckles.png'"));
    // Follows the inner clipper under the same parent: it must be cut at x = 117 again, so the
    // outer scissor has to return when the inner one ends. The blue frame likewise shows that no
    // scissor outlives the outer clipper.
    outer.addChild(&fill("after_inner", at(0, 0, 200, 10), "1 0 0 1"));
    fill("after_outer", at(300, 300, 10, 10), "0 0 1 1");

    EXPECT_TRUE(showsSpeckles(105, 103, mPart));
    EXPECT_TRUE(coloursMatch(pixel(116, 5), ColourValue::Red));
    EXPECT_TRUE(coloursMatch(pixel(117, 5), ColourValue::Black));
    EXPECT_TRUE(coloursMatch(pixel(305, 305), ColourValue::Blue));

    // Now the inner clipper starts at 130, beyond the outer end at 117, and they share nothing. An
    // empty intersection must hide the picture, not lift the clipping.
    inner.setPosition(Loom::UVector2::pixels(130, 103));
    EXPECT_TRUE(coloursMatch(pixel(125, 105), ColourValue::Black));
    EXPECT_TRUE(coloursMatch(pixel(135, 105), ColourValue::Black));
}

TEST_F(PixelTest, AFrameWithMoreVerticesThanTheFirstBufferIsDrawnWhole) {
    fill("first", at(0, 0, 4, 4), "1 0 0 1");
    // The text lies below the window of 480 rows, so it adds vertices without covering the
    // squares. Its 6000 letters must take the count past 32768, and the squares made before and
    // after it show that both ends of the vertices are drawn.
    make<TextFrame>("TextFrame", "long", at(0, 600, 99, 99) + "BackgroundEnabled='false'")
        .setText(std::string(6000, 'a'));
    fill("last", at(10, 0, 4, 4), "0 0 1 1");

    EXPECT_TRUE(coloursMatch(pixel(1, 1), ColourValue::Red));
    EXPECT_TRUE(coloursMatch(pixel(11, 1), ColourValue::Blue));
    EXPECT_GT(gui().getCurrentVertexCount(), 32768u);
}

TEST_F(PixelTest, ClicksGoThroughClearTexels) {
    Ogre::Image halfClear(Ogre::PF_A8R8G8B8, 8, 4);
    // The left four columns are clear and the right four opaque, as in the DXT5 file.
    for (unsigned i = 0; i < 8 * 4; ++i)
        halfClear.setColourAt(ColourValue(1, 0, 0, i % 8 < 4 ? 0 : 1), i % 8, i / 8, 0);
    writeImage("half.png", halfClear);
    writeResource("half.dds", makeHalfClearDds());
    Frame& behind = fill("behind", at(0, 0, 80, 40), "0 0 1 1");

    // The mask has to be read from plain texels as well as from compressed blocks.
    for (const std::string file : {"half.png", "half.dds"}) {
        SCOPED_TRACE(file);
        Frame& picture =
            make("Frame", "picture", at(0, 0, 80, 40) + "Depth='1' AlphaMaskCollisionEnabled='true'");
        picture.setBackgroundImageName(file, file);
        step(2 * kFrameTime);

        // The picture is stretched tenfold, so x = 15 falls on the clear column 1 and x = 55 on
        // the opaque column 5.
        click(15, 15);
        EXPECT_EQ(shapes().getActiveShape(), &behind);
        click(55, 15);
        EXPECT_EQ(shapes().getActiveShape(), &picture);
        // Reading the texture has not harmed it.
        EXPECT_TRUE(coloursMatch(pixel(15, 15), ColourValue::Blue));
        EXPECT_TRUE(coloursMatch(pixel(55, 15), ColourValue::Red));
        // Makes way for the next round's picture, which has the same name and place.
        shapes().destroyShape(picture);
    }
}

TEST_F(PixelTest, ATextureWithoutAlphaGetsNoMaskAndCountsAsOpaque) {
    Ogre::Image solid(Ogre::PF_R8G8B8, 4, 4);
    // The colour does not matter here, only that the format has no alpha channel.
    std::fill_n(solid.getData(), solid.getSize(), 0);
    writeImage("solid.png", solid);

    EXPECT_TRUE(ImageSetManager::getInstance().getByName("solid.png")->getAlphaMaskValue(1, 1));
    EXPECT_EQ(LogWatch::takeErrors("Cannot create alpha mask for texture 'solid.png', wrong pixel format"),
              1);
}

TEST_F(PixelTest, APictureComesBackAfterItsTextureWasUnloaded) {
    make("Frame", "cut", at(10, 10, 12, 7) + "ImageSetName='cut' BackgroundImageName='part'");
    // Draws once, so that the texture is in use before it gets unloaded.
    frame();
    ImageSetManager::getInstance().unloadAll();
    EXPECT_TRUE(showsSpeckles(10, 10, mPart));
    // This time the image set stays and just its texture goes, so the next frame has to load the
    // texture by itself.
    ImageSetManager::getInstance().getByName("cut")->getMaterialData()->getTexture()->unload();
    EXPECT_TRUE(showsSpeckles(10, 10, mPart));
}

} // namespace
