/*
 * Runs the plug-in inside a started engine, once headless and once with a window, on movies made
 * for each test. The fixture loads the library through OGRE's Root and reaches the source through
 * OGRE's manager; open() plays a file to one material and texel() reads its texture back. The
 * tests drive frames by hand, so the seconds they pass decide which picture is due.
 */
#include "Theora/TheoraVideoManager.h"
#include "support/EngineTest.h"
#include "support/OggFiles.h"

#include <OgreExternalTextureSourceManager.h>
#include <OgreHardwarePixelBuffer.h>
#include <OgreMaterialManager.h>
#include <OgreRoot.h>
#include <OgreTechnique.h>
#include <OgreTextureManager.h>

using namespace Ogre;

namespace {

constexpr const char* kMaterial = "Screen";
constexpr const char* kGroup = "General";

/// A second each of red, green and blue, with a white top left corner and a sound track. Its size is no
/// multiple of 16, so the frames are padded.
std::string makeColourMovie(const std::string& pixelFormat = "yuv420p") {
    // Ten frames a second make frames 0 to 9 red, 10 to 19 green and 20 to 29 blue. The padded
    // frame is 112 by 64. Full green is called lime here, as ffmpeg's own green is darker.
    const std::string second = ":s=100x60:r=10:d=1";
    return makeMovie("color=red" + second + "[r];color=lime" + second + "[g];color=blue" + second +
                     "[b];[r][g][b]concat=3,drawbox=0:0:20:20:white:fill,format=" + pixelFormat +
                     ";sine=d=3");
}

class TheoraTest : public EngineTest, public testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        options.displayMode = GetParam() ? Loom::DisplayMode::Window : Loom::DisplayMode::Headless;
        start();
        Root::getSingleton().loadPlugin(app().getExecutableDirectory() + "/" +
                                        TheoraVideoManager::kPluginFileName);
    }

    static TheoraVideoManager& source() {
        return dynamic_cast<TheoraVideoManager&>(
            *ExternalTextureSourceManager::getSingleton().getExternalTextureSource("ogg_video"));
    }

    static TheoraVideoClip* open(const std::string& fileName) {
        // The source reads the input name inside createDefinedTexture(), so it is set first. The
        // result is null when the file gave no clip.
        source().setInputName(fileName);
        source().createDefinedTexture(kMaterial, kGroup);
        return source().getMaterialNameClip(kMaterial);
    }

    // The default place lies outside the white corner, which ends at pixel 19, and inside the
    // picture for the movies used here.
    static ColourValue texel(const TheoraVideoClip& clip, unsigned x = 50, unsigned y = 40) {
        // Fetched by name and not from the clip, which also shows that the name leads to the
        // texture.
        const TexturePtr texture = TextureManager::getSingleton().load(clip.getTextureName(), kGroup);
        std::vector<uint32> pixels(texture->getWidth() * texture->getHeight());
        const PixelBox box(texture->getWidth(), texture->getHeight(), 1, PF_A8R8G8B8, pixels.data());
        texture->getBuffer()->blitToMemory(box);
        return box.getColourAt(x, y, 0);
    }
};

TEST_P(TheoraTest, ThePictureLiesAtTheTopOfATextureAThirdHigher) {
    // The three formats have chroma of half size both ways, of half width only, and of full size,
    // so each way of looking chroma up is used.
    for (const std::string format : {"yuv420p", "yuv422p", "yuv444p"}) {
        SCOPED_TRACE(format);
        writeResource(format + ".ogg", makeColourMovie(format));
        const TheoraVideoClip* clip = open(format + ".ogg");
        ASSERT_TRUE(clip);

        EXPECT_EQ(clip->getWidth(), 100u);
        EXPECT_EQ(clip->getHeight(), 60u);
        EXPECT_EQ(clip->getTexture()->getWidth(), 100u);
        EXPECT_EQ(clip->getTexture()->getHeight(), 80u);
        EXPECT_TRUE(coloursMatch(texel(*clip, 0, 0), ColourValue::White, 0.1f));
        // (17, 17) is just inside the white corner and (17, 22) just below it, so a picture that
        // is shifted by a few pixels or upside down fails. The gap leaves room for blur from the
        // compression.
        EXPECT_TRUE(coloursMatch(texel(*clip, 17, 17), ColourValue::White, 0.1f));
        EXPECT_TRUE(coloursMatch(texel(*clip, 17, 22), ColourValue::Red, 0.1f));
        EXPECT_TRUE(coloursMatch(texel(*clip, 99, 59), ColourValue::Red, 0.1f));
        // Row 59 is the last of the picture and opaque; row 60 is the first of the 20 transparent
        // rows below.
        EXPECT_EQ(texel(*clip, 99, 59).a, 1);
        EXPECT_EQ(texel(*clip, 50, 60).a, 0);
    }
}

TEST_P(TheoraTest, FramesFollowTheEnginesTimeWhileTheClipPlays) {
    writeResource("colours.ogg", makeColourMovie());
    TheoraVideoClip& clip = *open("colours.ogg");

    // Only playing time adds up: 0.98 s is still frame 9, 1.02 s is frame 10 and green, 2.02 s is
    // frame 20 and blue, and a further minute stays on the last frame. If pauses counted, the
    // first 5 s would already end in blue.
    const struct {
        eTexturePlayMode mode;
        float seconds;
        ColourValue shown;
    } steps[] = {
        {TextureEffectPause, 5, ColourValue::Red},
        {TextureEffectPlay_ASAP, 0.98f, ColourValue::Red},
        {TextureEffectPlay_ASAP, 0.04f, ColourValue::Green},
        {TextureEffectPause, 5, ColourValue::Green},
        {TextureEffectPlay_ASAP, 1, ColourValue::Blue},
        {TextureEffectPlay_ASAP, 60, ColourValue::Blue},
    };
    for (const auto& step : steps) {
        clip.changePlayMode(step.mode);
        frame(step.seconds);
        EXPECT_TRUE(coloursMatch(texel(clip), step.shown)) << "step " << &step - steps;
    }
}

TEST_P(TheoraTest, AClipThatIsReplacedOrDestroyedLeavesNothingBehind) {
    writeResource("colours.ogg", makeColourMovie());
    // Has to exist before open(), as the source looks for the unit only while it makes or destroys
    // a clip.
    const TextureUnitState* unit = MaterialManager::getSingleton()
                                       .create(kMaterial, kGroup)
                                       ->getTechnique(0)
                                       ->getPass(0)
                                       ->createTextureUnitState();

    const Loom::WeakRef first(open("colours.ogg"));
    // Weak pointers keep nothing alive, so an expired one shows that neither the material nor the
    // TextureManager still holds the texture.
    const std::weak_ptr<Texture> firstTexture = first->getTexture();
    const std::string firstName = first->getTextureName();
    const Loom::WeakRef second(open("colours.ogg"));
    const std::weak_ptr<Texture> secondTexture = second->getTexture();
    EXPECT_FALSE(first);
    EXPECT_TRUE(firstTexture.expired());
    // The first clip's texture left the manager before the second was made, so the same number was
    // free again.
    EXPECT_EQ(second->getTextureName(), firstName);
    EXPECT_EQ(unit->getTextureName(), second->getTextureName());

    source().destroyAdvancedTexture(kMaterial, kGroup);
    EXPECT_FALSE(second);
    EXPECT_TRUE(secondTexture.expired());
}

TEST_P(TheoraTest, ABadFileGivesNoClipAndOneThatIsCutShortEndsEarly) {
    // Each file fails for its own reason: it is absent, is no Ogg file, has only sound, or ends
    // after 1000 bytes, before a frame could be decoded. All must give null and one logged error
    // with the file's name.
    writeResource("text.ogg", "no movie");
    writeResource("sound.ogg", makeSound("sine=d=1"));
    writeResource("stump.ogg", makeColourMovie().substr(0, 1000));
    for (const char* name : {"missing.ogg", "text.ogg", "sound.ogg", "stump.ogg"}) {
        EXPECT_EQ(open(name), nullptr) << name;
        EXPECT_EQ(LogWatch::takeErrors(name), 1);
    }

    const std::string movie = makeMovie("testsrc=s=64x48:r=10:d=5");
    writeResource("short.ogg", movie.substr(0, movie.size() * 3 / 4));
    TheoraVideoClip* clip = open("short.ogg");
    ASSERT_TRUE(clip);
    clip->changePlayMode(TextureEffectPlay_ASAP);
    // Asks for more than the 5 s that the whole movie had, so decoding runs into the cut. The last
    // frame must stay, which the opaque pixel shows.
    frame(10);
    EXPECT_EQ(texel(*clip).a, 1);
}

// The parameter is false for headless and true for a window, as SetUp() reads it.
INSTANTIATE_TEST_SUITE_P(WithWindow, TheoraTest, testing::Bool());

} // namespace
