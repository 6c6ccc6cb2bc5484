/*
 * Checks how image sets are read from XML files and atlas indexes, found by name, stepped through,
 * asked for clear texels and unloaded. Most tests write small files as resources, create a set
 * from them and compare its images in texels and texture coordinates. Faulty files are tried in
 * two ways: created by a test, where they throw, and present at the start, where they are logged
 * and left out. Textures load apart from their sets, so several tests follow what happens when one
 * is absent, comes late or changes its group.
 */
#include "support/GuiTest.h"

#include "Wicker/ImageSetManager.h"

#include <OgreTextureManager.h>
#include <gmock/gmock.h>

using namespace Wicker::GUI;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

class ImageSetTest : public GuiTest {
protected:
    static ImageSetManager& sets() { return ImageSetManager::getInstance(); }

    ImageSet& createSet(const std::string& fileName, const std::string& contents) {
        writeResource(fileName, contents);
        return *sets().create(fileName);
    }

    /// Of a texture of 64x32.
    static std::string xmlSet(const std::string& texture, const std::string& images) {
        return "<Set Name='other' Imagefile='" + texture + "' HorzTextureRes='64' VertTextureRes='32'>\n" +
               images + "</Set>";
    }

    static std::string xmlImage(const std::string& name) {
        // The position of 10.9 is cut to 10, not rounded.
        return "<Image Name='" + name + "' XPos='10.9' YPos='4' Width='16' Height='8'/>";
    }

    static Box texelsOf(const Image& image) {
        const auto at = [](int texel) { return static_cast<float>(texel); };
        // Image keeps a corner and a size, while Box takes left, top, right and bottom.
        return {at(image.xPos), at(image.yPos), at(image.xPos + image.width), at(image.yPos + image.height)};
    }

    static Box uvsOf(const Image& image) { return {image.leftU, image.topV, image.rightU, image.bottomV}; }
};

TEST_F(ImageSetTest, ReadsAnXmlSetWithoutLoadingItsTexture) {
    writeImage("page.png", 64, 32, Ogre::ColourValue::Red);
    ImageSet& set =
        createSet("buttons.imageset", xmlSet("page.png", xmlImage("a") + "<!-- b -->" + xmlImage("c")));

    // The set is named after its file without the extension; the Name in the XML does not count.
    EXPECT_EQ(sets().getByName("buttons"), &set);
    EXPECT_EQ(sets().getDefaultImageSet()->getName(), "gui_default");
    EXPECT_EQ(set.getImageArray().size(), 2u);
    EXPECT_EQ(texelsOf(*set.getImage("c")), (Box{10, 4, 26, 12}));
    // Both edges are moved by half a texel: 10 + 0.5 on the left, and 10 + 16 + 0.5 on the right.
    EXPECT_EQ(uvsOf(*set.getImage("c")), (Box{10.5f / 64, 4.5f / 32, 26.5f / 64, 12.5f / 32}));

    // Reading the set sets up its material data, but the texture waits until it is needed.
    EXPECT_FALSE(set.isLoaded());
    EXPECT_TRUE(set.getMaterialData()->isLoaded());
}

TEST_F(ImageSetTest, ReadsAnAtlasIndex) {
    writeImage("page.png", 4, 4, Ogre::ColourValue::ZERO);
    ImageSet& set =
        createSet("atlas.tai", "# made by hand\r\n\r\n"
                               "art/ui/button.png\t\tpage.png, 0, 2D, 0.50049, 0.25781, 0, 0.125, 0.5\r\n"
                               "size=200 100\r\n"
                               "knob.tga  ignored.png, 0, 2D, 0.1025, 0.505, 0, 0.25, 0.25");

    EXPECT_EQ(set.getName(), "atlas");
    // No size line comes before this image, and the fractions count as parts of 1024 x 64 and not
    // of the page's 4 x 4: 0.50049 x 1024 is cut to 512, and 0.125 x 1024 = 128 ends it at 640.
    EXPECT_EQ(texelsOf(*set.getImage("button")), (Box{512, 16, 640, 48}));
    // The size line applies to what follows it: 0.1025 x 200 = 20.5 is cut to 20, and 0.25 x 200
    // adds 50.
    EXPECT_EQ(texelsOf(*set.getImage("knob")), (Box{20, 50, 70, 75}));
    EXPECT_EQ(uvsOf(*set.getImage("knob")), (Box{0.1025f, 0.505f, 0.3525f, 0.755f}));
    EXPECT_EQ(set.getMaterialData()->getTexture()->getName(), "page.png");
    // The page is wholly clear, yet the mask answers true, so for this set it does not tell clear
    // texels from opaque ones.
    EXPECT_TRUE(set.getAlphaMaskValue(0, 0));
}

TEST_F(ImageSetTest, AFaultyFileNamesTheLineAndLeavesNoSet) {
    std::string tooMany;
    std::string tooManyInAnAtlas;
    for (int i = 0; i < 257; ++i) {
        tooMany += "\n" + xmlImage("a");
        tooManyInAnAtlas += "a.png p.png, 0, 2D, 0, 0, 0, 0.1, 0.1\n";
    }

    const struct {
        const char* file;
        std::string contents;
        const char* error;
    } cases[] = {
        {"a.imageset", xmlSet("p.png", "<Image XPos='0' YPos='0' Width='1'/>"),
         "a.imageset:2: <Image> lacks"},
        {"b.imageset", "\n\n<Set HorzTextureRes='8'/>", "b.imageset:3: <Set> lacks"},
        {"c.imageset", "<Set HorzTextureRes='8' VertTextureRes='0'/>", "c.imageset:1: "},
        {"d.imageset", xmlSet("p.png", tooMany), "d.imageset:259: Array is full"},
        {"h.tai", tooManyInAnAtlas, "h.tai:257: Array is full"},
        {"e.tai", "# one\n\na.png p.png, 0, 2D, 0, 0, 0, 1", "e.tai:3: "},
        {"f.tai", "size=0 16", "f.tai:1: "},
        {"g.tai", "a.png p.png, 0, 2D, 0, 0, 0, wide, 1", "g.tai:1: "},
    };
    // A file that fails half way must not leave its set behind, so the count has to be the same
    // after all cases.
    const std::size_t setCount = sets().getImageSetArray().size();
    for (const auto& c : cases)
        EXPECT_THAT([&] { createSet(c.file, c.contents); },
                    ThrowsMessage<Loom::Exception>(HasSubstr(c.error)));
    EXPECT_EQ(sets().getImageSetArray().size(), setCount);
}

/// The GUI starts with a damaged set of each kind among its resources.
class DamagedImageSetTest : public ImageSetTest {
protected:
    void SetUp() override {
        writeResource("a_cut.imageset", "<Set HorzTextureRes='8' VertTextureRes='8'>\n<Image Name='a' XPo");
        // Both damaged files would make a set named a_cut, so one lookup below shows that neither
        // is left.
        writeResource("a_cut.tai", "a.png p.png, 0, 2D, 0, 0, 0, 1, 1\nb.png p.png, 0, 2D, 0.5, 0");
        writeResource("b_whole.tai", "a.png p.png, 0, 2D, 0, 0, 0, 1, 1");
        startGui();
    }
};

TEST_F(DamagedImageSetTest, IsLoggedWithItsLineAndLeftOut) {
    EXPECT_EQ(LogWatch::takeErrors("a_cut.imageset:2: "), 1);
    EXPECT_EQ(LogWatch::takeErrors("a_cut.tai:2: "), 1);
    EXPECT_EQ(sets().getByName("a_cut"), nullptr);
    // Damage in some files must not keep the whole ones from being read.
    ASSERT_NE(sets().getByName("b_whole"), nullptr);
    EXPECT_NE(sets().getByName("b_whole")->getImage("a"), nullptr);
    EXPECT_EQ(sets().getDefaultImageSet()->getName(), "gui_default");
}

TEST_F(ImageSetTest, AnUnknownNameIsTakenForATexture) {
    const std::size_t setCount = sets().getImageSetArray().size();
    writeResource("damaged.png", "no picture");
    // The names are asked for twice, as a failed attempt must not leave a set that the second one
    // finds.
    for (const char* name : {"late.png", "late.png", "damaged.png", "damaged.png", ""})
        EXPECT_EQ(sets().getByName(name), nullptr) << name;
    EXPECT_EQ(sets().getImageSetArray().size(), setCount);

    // The earlier failure is not remembered. Once the picture exists, the lookup makes a set that
    // keeps the full file name and has one image of that name over the whole texture.
    writeImage("late.png", 256, 128, Ogre::ColourValue::Red);
    ImageSet* set = sets().getByName("late.png");
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(sets().getByName("late.png"), set);
    EXPECT_EQ(set->getNativeResolution(), Ogre::Vector2(256, 128));
    EXPECT_EQ(texelsOf(*set->getImage("late.png")), (Box{0, 0, 256, 128}));
}

TEST_F(ImageSetTest, ASetIsFoundByTheNameThatItHasNow) {
    writeImage("page.png", 64, 32, Ogre::ColourValue::Red);
    ImageSet& set = createSet("first.imageset", xmlSet("page.png", xmlImage("a")));
    EXPECT_EQ(sets().getByName("first"), &set);

    set.setName("renamed");
    // The old name must not lead to the set by way of a stale entry.
    EXPECT_EQ(sets().getByName("first"), nullptr); // nor is there a texture of that name
    EXPECT_EQ(sets().getByName("renamed"), &set);

    sets().destroyImageSet("renamed");
    EXPECT_EQ(sets().getByName("renamed"), nullptr);
}

TEST_F(ImageSetTest, StepsThroughItsImages) {
    using enum ImageSet::Wrap;
    ImageSet& set = createSet("s.imageset", xmlSet("p.png", xmlImage("a") + xmlImage("b") + xmlImage("c")));
    const auto neighbours = [&](const Image* image, ImageSet::Wrap wrap) {
        const auto name = [](const Image* found) { return found ? found->name.toString() : "-"; };
        // Previous comes first, then next, and a dash stands for none, so "ac" are the neighbours
        // of b.
        return name(set.getPreviousImage(image, wrap)) + name(set.getNextImage(image, wrap));
    };

    EXPECT_EQ(neighbours(set.getImage("b"), No), "ac");
    EXPECT_EQ(neighbours(set.getImage("a"), No), "-b");
    EXPECT_EQ(neighbours(set.getImage("a"), Yes), "cb");
    EXPECT_EQ(neighbours(set.getImage("c"), No), "b-");
    EXPECT_EQ(neighbours(set.getImage("c"), Yes), "ba");
    // Without an image the steps begin outside the row: back gives the last one and forward the
    // first.
    EXPECT_EQ(neighbours(nullptr, No), "ca");
    // An image of another set has no neighbours here, not even with wrapping. An empty set throws,
    // as the next line shows.
    EXPECT_EQ(neighbours(sets().getDefaultImageSet()->getFirstImage(), Yes), "--");
    EXPECT_THROW(createSet("empty.tai", "").getNextImage(nullptr, Yes), Loom::Exception);
}

TEST_F(ImageSetTest, TheAlphaMaskTellsOpaqueTexelsFromClearOnes) {
    Ogre::Image picture(Ogre::PF_A8R8G8B8, 64, 32);
    auto* texels = reinterpret_cast<std::uint32_t*>(picture.getData());
    // An alpha of 0x0F still counts as clear and 0x10 as opaque. The two opaque texels are 12, 5
    // and 0, 6.
    std::fill_n(texels, 64 * 32, 0x0FFFFFFF);
    texels[5 * 64 + 12] = texels[6 * 64] = 0x10000000;
    writeImage("page.png", picture);
    ImageSet& set = createSet("s.imageset", xmlSet("page.png", xmlImage("a")));

    // Image a begins at 10, 4, so 2, 1 within it is the opaque texel 12, 5.
    EXPECT_TRUE(set.getAlphaMaskValue(set.getImage("a"), 2, 1));
    EXPECT_FALSE(set.getAlphaMaskValue(set.getImage("a"), 1, 1));
    // Column 64 is just past the edge. Read as a plain offset it would land on 0, 6, which is
    // opaque, so the column has to be checked by itself.
    EXPECT_FALSE(set.getAlphaMaskValue(64, 5));
    EXPECT_FALSE(set.getAlphaMaskValue(0, 32));

    // With no texture to read, the mask counts as opaque.
    EXPECT_TRUE(createSet("lost.imageset", xmlSet("lost.png", "")).getAlphaMaskValue(0, 0));
}

TEST_F(ImageSetTest, ATextureComesFromWhicheverGroupHasItNow) {
    const TempFolder level;
    Ogre::Image(Ogre::PF_A8R8G8B8, 64, 32).save(level.path() / "scene.png");
    auto& groups = Ogre::ResourceGroupManager::getSingleton();
    ImageSet& set = createSet("s.imageset", xmlSet("scene.png", xmlImage("a")));
    // A frame on the screen uses the set, so drawing a frame makes it load its texture.
    make("Frame", "scene", "ImageSetName='s' BackgroundImageName='a'");

    for (const char* group : {"Cellar", "Attic"}) {
        groups.addResourceLocation(level.path(), "FileSystem", group);
        groups.initialiseResourceGroup(group);
        // The texture is looked for again at each load. In the second pass its first group no
        // longer exists, and it must be found in the new one.
        frame();
        EXPECT_TRUE(set.isLoaded());
        EXPECT_EQ(set.getMaterialData()->getTexture()->getGroup(), group);

        groups.unloadResourceGroup(group);
        EXPECT_FALSE(set.isLoaded());
        frame();
        // Unloading the group takes the texture from the set, and the next frame brings it back.
        EXPECT_TRUE(set.isLoaded());

        groups.destroyResourceGroup(group);
    }
}

TEST_F(ImageSetTest, UnloadingAndDestroyingLeaveNothingBehind) {
    for (const char* name : {"a.png", "b.png"}) {
        writeImage(name, 2, 2, Ogre::ColourValue::Red);
        sets().getByName(name);
    }
    sets().unloadAll();
    // The textures must be gone from the manager itself, in any group, and not just be forgotten
    // by their sets.
    for (const char* name : {"a.png", "b.png"})
        EXPECT_FALSE(Ogre::TextureManager::getSingleton().getByName(name, Ogre::RGN_AUTODETECT)) << name;

    sets().destroyImageSet("gui_default");
    // The default has to become null and not go on pointing to the destroyed set.
    EXPECT_EQ(sets().getDefaultImageSet(), nullptr);
}

} // namespace
