/*
 * Checks level objects and Theora movies by what they show in a real window. The first test plays
 * a level of three kinds of objects, clicks them and expects the script to remove them. The movie
 * tests open windows through the engine's window manager, run time forward and read colours, and
 * also compare resource counts and try files that cannot be played. The movies are generated as
 * small coloured clips, so a pixel's colour tells which clip, and which second of it, is on the
 * screen.
 */
#include "support/OggFiles.h"
#include "support/SceneTest.h"

#include "Loom/GUIWindowManager.h"
#include "Wicker/ImageSetManager.h"
#include "Wicker/WickerGUIVideoElement.h"

#include <OgreMaterialManager.h>
#include <OgreTechnique.h>
#include <OgreTextureManager.h>
#include <gmock/gmock.h>

using namespace Wicker::GUI;
using Ogre::ColourValue;

namespace {

class SceneOnScreenTest : public SceneTest {
protected:
    void SetUp() override {
        options.displayMode = Loom::DisplayMode::Window;
        SceneTest::SetUp();
    }

    bool shows(unsigned x, unsigned y, const ColourValue& colour) {
        // Theora compression is lossy, so a pure red or blue comes back slightly changed.
        constexpr float kCodecLoss = 0.1f;
        return coloursMatch(pixel(x, y), colour, kCodecLoss);
    }
};

TEST_F(SceneOnScreenTest, ALevelShowsEachKindOfObjectUntilAClickRemovesIt) {
    // Joins the drawn component with one that runs the script function vanish on a click, so the
    // three objects differ only in how they are drawn.
    const auto thing = [](const std::string& factory, const std::string& keys) {
        return object(factory,
                      component(factory, keys) + component("Interaction", "DefaultActionScript='vanish'"));
    };
    play(thing("GUIFrame", square(0, 0) + "ImageSetName='red.png' frameDesc.BackgroundImageName='red.png'") +
             thing("GUITextFrame",
                   square(100, 0) + "frameDesc.BackgroundColor='1 0 0 1' frameDesc.LocalizedTextID='Well'") +
             thing("GUISlideShowFrame", square(200, 0) + "frameDesc.ImageSetName='red.png'"),
         "function vanish(object) object:destroy() end");
    step(0.1f);

    // The squares start at x = 0, 100 and 200, so these columns lie inside one of them each. The
    // colour is read before and after the click, which shows that the object was there and that
    // its picture went with it.
    for (const unsigned x : {50u, 150u, 250u}) {
        EXPECT_TRUE(shows(x, 90, ColourValue::Red)) << x;
        click(static_cast<float>(x), 90);
        EXPECT_TRUE(shows(x, 90, ColourValue::Black)) << x;
    }
}

class MovieTest : public SceneOnScreenTest {
protected:
    /// In a window from (200, 200) to (600, 500).
    static WickerGUIVideoElement& playMovie(const std::string& window, const std::string& file) {
        // The cast is to a reference, so a window of another type throws std::bad_cast here.
        auto& video = dynamic_cast<WickerGUIVideoElement&>(
            *Loom::GUIWindowManager::getInstance().create(window, "GUIVideoElement"));
        video.setImage(file);
        video.play();
        // With the pivot in the centre, (400, 350) and a size of 400 by 300 give the window named
        // above. The size is set after play(), since a later play() puts the clip's own size back,
        // as playBoth checks.
        video.setPosition(Loom::UVector2::pixels(400, 350));
        video.setSize(Loom::UVector2::pixels(400, 300));
        video.centerPivot();
        return video;
    }

    // Counts the shapes, image sets, textures and texture units of the movie material, the places
    // where a closed movie could leave something.
    static std::vector<std::size_t> resourceCounts() {
        auto textures = Ogre::TextureManager::getSingleton().getResourceIterator();
        const auto material = Ogre::MaterialManager::getSingleton().getByName("Loom/TheoraVideoPlayer/Play");
        return {shapes().getObjectCount(), ImageSetManager::getInstance().getImageSetArray().size(),
                static_cast<std::size_t>(std::distance(textures.begin(), textures.end())),
                material->getTechnique(0)->getPass(0)->getNumTextureUnitStates()};
    }
};

TEST_F(MovieTest, AMovieFillsItsWindowAndPlaysUnlessPaused) {
    writeResource("movie.ogg", makeMovie("color=red:s=64x48:d=1[a];color=blue:s=64x48:d=1[b];[a][b]concat"));
    WickerGUIVideoElement& video = playMovie("movie", "movie.ogg");
    // The clip is one second of red and then one of blue, so this stops in the middle of the red.
    step(0.5f);
    EXPECT_TRUE(shows(205, 205, ColourValue::Red));
    EXPECT_TRUE(shows(595, 492, ColourValue::Red));
    EXPECT_TRUE(shows(400, 510, ColourValue::Black));

    // pause() works as a switch. Held at 0.5 seconds the movie stays red, although 1.5 seconds
    // have gone by; after the second call one more second takes it to 1.5, which is blue.
    video.pause();
    step(1);
    EXPECT_TRUE(shows(400, 350, ColourValue::Red));
    video.pause();
    step(1);
    EXPECT_TRUE(shows(400, 350, ColourValue::Blue));
}

TEST_F(MovieTest, MoviesReplaceEachOtherAndLeaveNothingBehind) {
    writeResource("small.ogg", makeMovie("color=red:s=32x32:d=0.2"));
    writeResource("wide.ogg", makeMovie("color=blue:s=96x48:d=0.2"));
    const auto playBoth = [&] {
        playMovie("first", "small.ogg");
        frame();
        // Playing again replaces the 400 by 300 pixels set by playMovie with the clip's 96 by 48.
        playMovie("second", "wide.ogg").play();
        EXPECT_EQ(shape("VideoFrame/second").getSize(), Loom::UVector2::pixels(96, 48));
        frame();
        Loom::GUIWindowManager::getInstance().destroyAll();
    };

    playBoth();
    // The first round may create things that are meant to last, so the second round is measured
    // against its result and not against the start.
    const auto afterFirstRound = resourceCounts();
    playBoth();
    EXPECT_EQ(resourceCounts(), afterFirstRound);
}

TEST_F(MovieTest, AMissingOrDamagedFileIsNotFound) {
    // Starts with the mark of an Ogg page, so a look at the first four bytes is not enough to
    // reject it.
    writeResource("damaged.ogg", "OggS but no more");
    for (const char* file : {"missing.ogg", "damaged.ogg"}) {
        EXPECT_THAT([&] { playMovie(file, file); }, testing::ThrowsMessage<Ogre::ItemIdentityException>(
                                                        testing::HasSubstr("Clip not found")));
        EXPECT_EQ(LogWatch::takeErrors(file), 1);
    }
}

} // namespace
