/*
 * Covers where a text frame's text, font and defaults come from, how its glyphs are batched, and
 * whether its properties survive being saved. The tests set properties on live labels and read the
 * effect from quads, batches or the properties themselves. A second fixture starts the GUI from an
 * almost empty game folder to see what text widgets do when fonts and skin images can't be found.
 */
#include "TextTest.h"

#include "Wicker/TextFrameDesc.h"

#include <sstream>

using namespace Wicker::GUI;

namespace {

class TextFrameTest : public TextTest {
protected:
    void SetUp() override {
        // The table is written before the base class sets up, so that it can be loaded then. Its
        // text holds an escaped markup tag, which getText() leaves out: the result is "ab".
        writeResource("Interface.test.strings.xml", R"(<StringTable name="Interface">
            <String id="ID_WAVE" text="a&lt;fx type=anim_y&gt;b"/></StringTable>)");
        TextTest::SetUp();
    }
};

TEST_F(TextFrameTest, ASetTextLastsUntilTheStringTablesAreLoadedAgain) {
    TextFrame& label = makeLabel("LocalizedTextID='ID_WAVE'");
    EXPECT_EQ(label.getText(), "ab");

    label.setText("own");
    // A text that was set by hand wins over a string ID given later. Only loading the tables again
    // brings the ID's text back.
    label.setStringTableID("ID_WAVE");
    EXPECT_EQ(label.getText(), "own");
    label.onStringTableInitialized();
    EXPECT_EQ(label.getText(), "ab");

    // An empty text doesn't count as one of its own, so the ID takes effect at once. An ID that
    // the tables lack is shown as the text itself.
    label.setText("");
    label.setStringTableID("ID_WAVE");
    EXPECT_EQ(label.getText(), "ab");
    label.setStringTableID("ID_MISSING");
    EXPECT_EQ(label.getText(), "ID_MISSING");
}

TEST_F(TextFrameTest, AnUnknownFontGivesTheDefaultOne) {
    TextFrame& label = makeLabel("FontName='Tahoma'");
    label.setText("a");
    EXPECT_EQ(quads().at(0).texture, "Tahoma.dds");

    label.setFontName("Nonesuch");
    // An unknown default name is passed over too, and the label is still drawn with a font that
    // exists.
    gui().setDefaultFontName("Nonesuch");
    EXPECT_EQ(quads().at(0).texture, "grid.png");
    EXPECT_FALSE(label.getFontName().isValid());
}

TEST_F(TextFrameTest, TextsWithoutAFontOfTheirOwnFollowTheDefaultFont) {
    makeLabel().setText("a");
    make<TextFrame>("TextFrame", "own",
                    at(0, 200, 100, 100) + "FontName='Univers-14' BackgroundEnabled='false'")
        .setText("b");
    // The texts are drawn once with the old default, so the change below has to reach text that is
    // already on screen.
    frame();

    gui().setDefaultFontName("Tahoma");
    EXPECT_EQ(quads().at(0).texture, "Tahoma.dds");
    EXPECT_EQ(quads().at(1).texture, "Univers-14.dds");
    gui().setDefaultFontName("Plain_Grid");
    EXPECT_EQ(drawnGlyphs(), "a@0,0");
}

TEST_F(TextFrameTest, OutlinesAndShadowsDrawTheSameGlyphsTwice) {
    using Passes = std::vector<MaterialPass*>;
    // The cases list the passes in drawing order: an outline or shadow comes before the plain
    // text, which is drawn on top of it.
    MaterialPass* const plain = gui().getMaterialPassTextNoOutline();
    const std::pair<eOutlineMode, Passes> cases[] = {
        {eOutlineMode::Disabled, {plain}},
        {eOutlineMode::SinglePass, {gui().getDefaultMaterialPass()}},
        {eOutlineMode::MultiPass, {gui().getMaterialPassTextOutlineOnly(), plain}},
        {eOutlineMode::Shadow, {gui().getMaterialPassTextShadow(), plain}},
    };
    gui().setSettings({.textFrameMinFilter = Ogre::FO_POINT});
    TextFrame& label = makeLabel();
    label.setText("é\n<img image=key image_set=icons>b");

    for (const auto& [mode, passes] : cases) {
        SCOPED_TRACE(static_cast<int>(mode));
        label.setOutlineMode(mode);
        const auto drawn = batches();
        // One batch precedes the text, and each pass adds one of its own.
        ASSERT_EQ(drawn.size(), 1 + passes.size());
        for (std::size_t i = 0; i < passes.size(); ++i) {
            EXPECT_EQ(drawn[1 + i].materialPass, passes[i]);
            // Both passes of a mode refer to the same vertices, behind one quad of six. The two
            // glyphs, é and b, make four triangles; the line break and the image add none.
            EXPECT_EQ(drawn[1 + i].vertexStart, 6u);
            EXPECT_EQ(drawn[1 + i].primitiveCount, 4u);
        }
        // The filter from the settings and the clamping apply to the first batch as well as to the
        // text's.
        for (const GUIRenderOperationData& batch : drawn) {
            EXPECT_EQ(batch.minFilter, Ogre::FO_POINT);
            EXPECT_EQ(batch.addressingMode, Ogre::TAM_CLAMP);
        }
    }
}

// A frame from a layout starts with left-aligned grey text without an outline; one created by name
// gets centred white text with an outline. Code that changes one set of defaults must leave the
// other as it is.
TEST_F(TextFrameTest, DefaultsDifferBetweenALayoutAndAName) {
    const auto describe = [](Shape& label) {
        return label.get("HorzTextAlignment") + ", " + label.get("TextColor") + ", " +
               label.get("OutlineMode") + ", " + label.get("BackgroundEnabled") + ", " +
               label.get("BackgroundImageEnabled");
    };
    EXPECT_EQ(describe(make("TextFrame", "laid_out")), "Left, 0.5 0.5 0.5 1, Disabled, true, false");
    EXPECT_EQ(describe(*shapes().create("named", "TextFrame")), "Center, 1 1 1 1, SinglePass, true, false");
}

TEST_F(TextFrameTest, TextWidgetsSurviveSavingAsXmlAndAsBytes) {
    const std::pair<const char*, const char*> values[] = {
        {"FontName", "Tahoma"},
        {"StringTableID", "ID_WAVE"},
        {"TextColor", "1 0.5 0.25 0.75"},
        {"HorzTextAlignment", "Justify"},
        {"VertTextAlignment", "Bottom"},
        {"OutlineMode", "MultiPass"},
        {"FontScale", "1.5"},
        {"Padding", "3"},
        {"LineSpacing", "-4"},
        {"CharSpacing", "5"},
        {"AutoScaled", "true"},
        {"TextEnabled", "false"},
    };
    // The button and the input frame are included because they have to carry the text properties
    // along with whatever they add.
    for (const std::string factory : {"TextFrame", "Button", "TextInputFrame"}) {
        Shape& original = make(factory, "original");
        for (const auto& [name, value] : values)
            original.set(name, value);

        std::ostringstream xml;
        original.getObjectDesc()->storeAsXml(xml, 0);
        // The byte form needs a description of the right type first, so the factory makes an empty
        // one to be filled.
        const Loom::Ptr<ShapeDesc> desc = ShapeManager::getFactory(factory)->createDesc();
        desc->initFromBytes(original.getObjectDesc()->storeAsBytes());

        // Both copies are made while the original still exists, one from each saved form.
        for (Shape* copy : {&load(xml.str()), shapes().create(*desc)}) {
            EXPECT_EQ(copy->getTypeName().toString(), factory);
            // A copy that builds its own parts and also loads saved ones would end up with too
            // many children.
            EXPECT_EQ(copy->getChildCount(), original.getChildCount());
            for (const auto& [name, value] : values)
                EXPECT_EQ(copy->get(name), value) << factory << " " << name;
        }
        // The next round makes another shape under this name.
        shapes().destroyShape(original);
    }
}

/// A game folder without fonts and without the skin.
class BareGuiTest : public GuiTest {
protected:
    void SetUp() override {
        // copy_file() does not create missing directories, so the target folder has to exist
        // first.
        std::filesystem::create_directory(mGameFolder.path() / "media");
        for (const char* file : {"media/white.dds", "media/debug_frame.gui_shape.xml"})
            std::filesystem::copy_file(options.gameDirectory / file, mGameFolder.path() / file);
        // Changed only after copying, because the files are taken from the previous game
        // directory. The GUI then starts with the reduced folder.
        options.gameDirectory = mGameFolder.path();
        startGui();
    }

    // Kept as a member so that the folder lasts as long as the GUI that a test runs from it.
    TempFolder mGameFolder;
};

TEST_F(BareGuiTest, TextWidgetsWithoutFontOrSkinDrawWhatTheyCanAndComplainOnce) {
    for (const char* factory : {"TextFrame", "Button", "TextInputFrame"})
        make<TextFrame>(factory, factory, at(0, 0, 50, 20)).setText("a<img image=key>b");
    // Drawing happens here and again for the quads below, yet each widget reports its missing font
    // once and each missing image is reported once.
    frame();

    EXPECT_EQ(quads().size(), 2u); // the backgrounds; a button has none but its pieces
    EXPECT_EQ(LogWatch::takeErrors("No font to draw"), 3);
    EXPECT_EQ(LogWatch::takeErrors("ButtonNormalTopLeft"), 1);
    EXPECT_EQ(LogWatch::takeErrors("EditBoxCarat"), 1);
}

} // namespace
