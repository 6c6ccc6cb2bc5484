#pragma once

#include "support/LogWatch.h"
#include "support/TempFolder.h"

#include "Loom/Application.h"
#include "Loom/KeyCode.h"

#include <OgreColourValue.h>
#include <OgreImage.h>
#include <gtest/gtest.h>

#include <memory>

/// A test in a running engine, whose time passes only when the test says so.
///
///     class SliderTest : public EngineTest {
///         void SetUp() override { start({"Plugin_WickerGUISystem"}); }
///     };
///
/// The test program DEPENDS on the plug-ins and media that it uses.
class EngineTest : public testing::Test {
protected:
    /// The length of the frames of step(), and of those that the engine runs by itself.
    static constexpr float kFrameTime = 0.02f;

    EngineTest();
    ~EngineTest() override;
    /// Stops the engine. An override lets go of what it holds first, then calls this.
    void TearDown() override;

    /// Change these before start(). At first: headless, silent, 1280x960, the built game folder and
    /// `userFolder`. DisplayMode::Window needs a DISPLAY test program.
    Loom::ApplicationOptions options;
    TempFolder userFolder;

    /// Makes the application from `options` without starting it; start() with no arguments goes on from
    /// there.
    Loom::Application& create();
    /// Loads the plug-ins through their entry points and runs the whole start-up, but no frame.
    /// Without a game module the resources are the game folder's media/ and what the test has written.
    void start(const std::vector<std::string>& plugins = {});
    /// The folders stay, so another start() finds the settings and saves.
    void stop();
    Loom::Application& app() const { return *mApplication; }

    // Resources of the default group, written before or after start()

    void writeResource(const std::string& name, std::string_view contents);
    /// A PNG picture.
    void writeImage(const std::string& name, const Ogre::Image& image);
    void writeImage(const std::string& name, unsigned width, unsigned height,
                    const Ogre::ColourValue& colour);

    // Time

    /// One frame of the main loop.
    void frame(float seconds = kFrameTime);
    /// Frames of kFrameTime, and a shorter one for what is left.
    void step(float seconds);

    // Input, which enters where the window's does. It is delivered at once; no frame runs.

    void moveMouse(float x, float y);
    void moveMouse(const Ogre::Vector2& position) { moveMouse(position.x, position.y); }
    void press(Loom::KeyCode key = Loom::KeyCode::MouseLeft);
    void release(Loom::KeyCode key = Loom::KeyCode::MouseLeft);
    /// Clicks in one place count as a double click while they are within the click time-out.
    void click(Loom::KeyCode button = Loom::KeyCode::MouseLeft);
    void click(float x, float y, Loom::KeyCode button = Loom::KeyCode::MouseLeft);
    void click(const Ogre::Vector2& position, Loom::KeyCode button = Loom::KeyCode::MouseLeft);
    /// A press and a release, with a mask of KeyModifier bits held meanwhile.
    void key(Loom::KeyCode key, unsigned modifiers = Loom::KeyModifier::None);
    /// UTF-8.
    void type(std::string_view text);
    void pad(Loom::PadButton button);

    void resize(unsigned width, unsigned height);

    // With a real window. Each draws a frame in which no time passes.

    Ogre::Image screenshot();
    /// The ending chooses the format.
    void saveScreenshot(const std::string& path);
    Ogre::ColourValue pixel(unsigned x, unsigned y);

private:
    void indexResources();

    TempFolder mResourceFolder;
    std::unique_ptr<Loom::Application> mApplication;
};

/// Red, green and blue each differ by no more than the tolerance.
testing::AssertionResult coloursMatch(const Ogre::ColourValue& actual, const Ogre::ColourValue& expected,
                                      float tolerance = 0.02f);
