/*
 * Checks the windows that the game gets from the GUIWindowManager against the frames that show
 * them, found by names such as "ImageFrame/picture". Calls go to the window; results are read from
 * the quads drawn, from the frame behind it, or from the events collected in the fixture. Each
 * test starts with one image window of 200x100 at 100,100 on a screen of 1280x960. Several tests
 * free a window or swap its frame while events are connected, so the order of the calls matters
 * there.
 */
#include "support/GuiTest.h"

#include "Loom/GUIWindowManager.h"
#include "Wicker/ImageSetManager.h"
#include "Wicker/TextFrame.h"
#include "Wicker/WickerGUIImageElement.h"
#include "Wicker/WickerGUIVideoElement.h"

#include <OgreExternalTextureSourceManager.h>
#include <gmock/gmock.h>

using namespace Wicker::GUI;
using Loom::GUIWindow;
using Loom::UVector2;
using testing::ElementsAre;

namespace {

/// On sheets whose origin is their centre, as in the game.
class WindowTest : public GuiTest {
protected:
    void SetUp() override {
        // Has to be set before startGui(), so that the sheets created there already use it. It is
        // static and outlives the test, which is why TearDown() sets it back.
        Sheet::DefaultPivotAlignment = eAlignment::Center;
        startGui();
        writeImage("red.png", 40, 20, Ogre::ColourValue::Red);
        picture = windows().requestImageElement("picture");
        picture->setImage("red.png");
        picture->setPosition(UVector2::pixels(100, 100));
        picture->setSize(UVector2::pixels(200, 100));
        frame();
        frame();
    }

    void TearDown() override {
        GuiTest::TearDown();
        Sheet::DefaultPivotAlignment = eAlignment::None;
    }

    void listenTo(GUIWindow& window, std::initializer_list<Loom::ObjectName> events) {
        // The handler keeps its own copy of the event name, since the list passed in is gone by
        // the time an event arrives. The names end up in heard in the order in which the events
        // fire.
        for (const Loom::ObjectName& event : events)
            window.connect(event, Loom::createEventHandler(
                                      [=, this](const Loom::EventArgs&) { heard.push_back(event); }));
    }

    static Loom::GUIWindowManager& windows() { return Loom::GUIWindowManager::getInstance(); }

    GUIWindow* picture = nullptr;
    std::vector<Loom::ObjectName> heard;
};

TEST_F(WindowTest, AWindowIsPlacedFromTheTopLeftCornerOrInItsParent) {
    // Pixel positions count from the top left corner of the screen, although the origin of the
    // sheet is its centre.
    EXPECT_EQ(quads().at(0).box, (Box{100, 100, 300, 200}));
    EXPECT_EQ(picture->getNativeImageSize(), Ogre::Vector2(40, 20));

    GUIWindow* inset = windows().requestImageElement("inset");
    inset->setImage("red.png");
    inset->setParent(picture);
    inset->setSize(UVector2::relative(0.5f, 0.5f));
    // The picture moves to 640 - 100 = 540 and 480 - 50 = 430. The inset, half its size, follows
    // because it is placed from the corner of its parent.
    picture->centerOnScreen();
    EXPECT_EQ(quads().at(1).box, (Box{540, 430, 640, 480}));

    windows().freeImageElement("picture");
    EXPECT_TRUE(quads().empty());
    // Freeing the parent takes the inset off the screen but does not destroy its frame.
    EXPECT_TRUE(shapes().has("ImageFrame/inset"));
}

TEST_F(WindowTest, ThePivotHoldsThroughAChangeOfSize) {
    // The pivot is the point of the window that lies on its position, here 100,100. With the
    // middle of the right edge as pivot, a size of 50x40 gives 50 to 100 across and 80 to 120
    // down. The later steps pin the corner and then the centre to the same point.
    picture->setPivot(UVector2::relative(1, 0.5f));
    picture->setSize(UVector2::pixels(50, 40));
    EXPECT_EQ(quads().at(0).box, (Box{50, 80, 100, 120}));

    picture->setPivot(UVector2::ZERO);
    picture->setSize(UVector2::pixels(10, 10));
    EXPECT_EQ(quads().at(0).box, (Box{100, 100, 110, 110}));

    picture->centerPivot();
    picture->setSize(UVector2::pixels(20, 20));
    EXPECT_EQ(quads().at(0).box, (Box{90, 90, 110, 110}));
}

TEST_F(WindowTest, TheFramesMouseEventsAreTheWindows) {
    listenTo(*picture, {GUIWindow::EventMouseEnters, GUIWindow::EventMouseLeaves, GUIWindow::EventMousePress,
                        GUIWindow::EventMouseRelease, GUIWindow::EventMouseClick,
                        GUIWindow::EventMouseClickLeft, GUIWindow::EventMouseClickRight});
    moveMouse(150, 150);
    press();
    // The press is not reported yet: it arrives with the release, and after it.
    EXPECT_THAT(heard, ElementsAre(GUIWindow::EventMouseEnters));

    heard.clear();
    release();
    EXPECT_THAT(heard, ElementsAre(GUIWindow::EventMouseRelease, GUIWindow::EventMousePress,
                                   GUIWindow::EventMouseClick, GUIWindow::EventMouseClickLeft));

    click(Loom::KeyCode::MouseRight);
    EXPECT_EQ(heard.back(), GUIWindow::EventMouseClickRight);
    moveMouse(0, 0);
    EXPECT_EQ(heard.back(), GUIWindow::EventMouseLeaves);
}

TEST_F(WindowTest, AWindowMayBeFreedByItsOwnClick) {
    listenTo(*picture, {GUIWindow::EventMouseClickLeft});
    // The general click comes before the one for the left button. Once this handler has freed the
    // window, the second event must not be sent any more, and picture must not be used.
    picture->connect(GUIWindow::EventMouseClick, Loom::createEventHandler([](const Loom::EventArgs&) {
                         windows().freeImageElement("picture");
                     }));
    click(150, 150);

    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(quads().empty());
}

TEST_F(WindowTest, AlphaHidesAndShowsAWindowOnlyAsItCrossesZero) {
    listenTo(*picture, {GUIWindow::EventShown, GUIWindow::EventHidden});
    picture->animate("Alpha", 0.0f, 0.1f);
    step(0.2f);
    // Already at zero, so no second hidden event. The change from 0.6 to 0.3 stays above zero and
    // reports nothing either.
    picture->setAlpha(0);
    picture->setAlpha(0.6f);
    picture->setAlpha(0.3f);

    EXPECT_THAT(heard, ElementsAre(GUIWindow::EventHidden, GUIWindow::EventShown));
}

TEST_F(WindowTest, AnImageElementShowsTexturesAndAtlases) {
    writeResource("clock.tai",
                  "size=40 20\none.png red.png 0 2D 0 0 0 0.5 1\ntwo.png red.png 0 2D 0.5 0 0 0.5 1\n");
    ImageSetManager::getInstance().create("clock.tai");
    // The rows build on each other: an atlas shows its first entry, and one that cannot be found
    // leaves the image of the row before in place.
    const struct {
        const char* given;
        const char* shown;
    } steps[] = {
        {"clock.tai", "one"},
        {"missing.tai", "one"},
        {"red.png", "red.png"},
        {"", ""},
    };
    for (const auto& step : steps) {
        picture->setImage(step.given);
        EXPECT_EQ(shape("ImageFrame/picture").getBackgroundImageName(), step.shown) << step.given;
    }
}

TEST_F(WindowTest, AFreshFrameReplacesTheOldOneAndItsEvents) {
    listenTo(*picture, {GUIWindow::EventMouseClick});
    dynamic_cast<WickerGUIImageElement&>(*picture).init("other");
    frame();
    // Lies outside the area of the old frame, so the click can only reach the new one. The handler
    // was connected to the window beforehand and has to hear it exactly once.
    click(500, 500);

    EXPECT_FALSE(shapes().has("ImageFrame/picture"));
    EXPECT_EQ(shape("ImageFrame/other").getParentShape(), &shape("gui_window_parent"));
    EXPECT_THAT(heard, ElementsAre(GUIWindow::EventMouseClick));
}

TEST_F(WindowTest, WithoutTheVideoSourceAVideoElementComplainsAndFindsNoClip) {
    // OGRE cannot unregister a source, only replace it.
    static struct : Ogre::ExternalTextureSource {
        bool initialise() override { return true; }
        void shutDown() override {}
        void createDefinedTexture(const Ogre::String&, const Ogre::String&) override {}
        void destroyAdvancedTexture(const Ogre::String&, const Ogre::String&) override {}
    } stranger;
    // The name is now taken by a source that is not the video plugin. It is static because the
    // manager keeps the pointer after the test has ended.
    Ogre::ExternalTextureSourceManager::getSingleton().setExternalTextureSource("ogg_video", &stranger);

    auto& video = dynamic_cast<WickerGUIVideoElement&>(*windows().create("movie", "GUIVideoElement"));

    // Creating the element logs the error once but does not fail; the failure comes with play().
    EXPECT_EQ(LogWatch::takeErrors("Error grabbing Plugin_TheoraVideoSystem"), 1);
    EXPECT_THAT([&] { video.play(); },
                testing::ThrowsMessage<Ogre::ItemIdentityException>(testing::HasSubstr("Clip not found")));
}

TEST_F(WindowTest, ResettingATextElementRestoresItsLookButKeepsItHidden) {
    GUIWindow* label = windows().requestTextElement("label");
    // The reference is used again after reset(), which puts the same frame back into its first
    // state instead of making a new one.
    const auto& text = shape<TextFrame>("TextFrame/label");
    EXPECT_FALSE(label->isEnabled());
    label->setText("Hello");
    label->setParent(picture);
    label->setHorizontalFormatting(GUIWindow::HorizontalTextFormatting::WordWrapRight);
    label->set("TextColor", "1 0 0 1");
    label->setAlpha(0);
    EXPECT_EQ(text.getHorzTextAlignment(), eHorizontalAlignment::Right);

    label->reset();

    EXPECT_EQ(label->getText(), "");
    EXPECT_EQ(label->get("TextColor"), "1 1 1 1");
    EXPECT_EQ(text.getHorzTextAlignment(), eHorizontalAlignment::Center);
    EXPECT_EQ(text.getParentShape(), &shape("gui_window_parent"));
    EXPECT_EQ(label->getAlpha(), 1);
    // Alpha is 1 again, but the window does not show itself; whoever reuses it has to do that.
    EXPECT_FALSE(label->isVisible());
}

TEST_F(WindowTest, ANoteForThePlayerShowsOverAnySheetUntilItsTimeIsUp) {
    app().showText("Careful", 1);
    shapes().setRootSheet(shapes().createAs<Sheet>("menu", "Sheet"));
    step(0.5f);
    // Without this check the loop below would pass with nothing drawn at all.
    ASSERT_FALSE(quads().empty());
    for (const Quad& quad : quads())
        EXPECT_TRUE(quad.box.left >= 0 && quad.box.right <= 1280 && quad.box.top >= 0 &&
                    quad.box.bottom <= 960)
            << quad.box;

    // Two seconds in all, more than the one the note was given. The fixture's picture does not
    // appear on the new sheet either, so nothing is left to draw.
    step(1.5f);
    EXPECT_TRUE(quads().empty());
}

} // namespace
