#pragma once

#include "app/MfdApplicationModule.h"
#include "support/EngineTest.h"

#include "Loom/Level.h"
#include "Loom/Quest.h"
#include "Wicker/ShapeManager.h"
#include "Wicker/TextFrame.h"

/// A test of the game: both plug-ins, with the real media of the GUI and the screens, on the two levels of
/// tests/game. Each test has a game folder and a user folder of its own, and a window of 1280 x 960.
class GameTest : public EngineTest {
protected:
    GameTest();

    /// Files may be added or replaced before the start.
    TempFolder gameFolder;
    /// The real media are links into the build folder, so they must not be written through.
    void replaceGameFile(const std::string& path, std::string_view contents);

    /// Starts in the middle of play, in "forest", and runs a frame. Again after stop(), it is a new run of
    /// the program that finds the settings and saves of the last.
    void startInPlay() { startGame("None"); }
    /// Starts at the start menu, without the splash screens.
    void startAtMenu() { startGame("NoSplash"); }
    void startGame(const std::string& gameMode);

    static Mfd::MfdApplicationModule& game() { return Mfd::MfdApplicationModule::getInstance(); }
    static Mfd::HiddenObjectList& list() { return *game().getCurrentHiddenObjectList(); }
    static Wicker::GUI::ShapeManager& shapes() { return Wicker::GUI::ShapeManager::getInstance(); }
    static Loom::Level& level();
    static Loom::Quest& quest(const Loom::ObjectName& name = "Story");
    static std::string topState();
    static std::string rootSheet() { return shapes().getRootSheet()->getNameAsString(); }

    // These throw when there is none of that name and class.
    static Loom::GameObject& object(const Loom::ObjectName& name);
    template <class Class = Wicker::GUI::Frame>
    static Class& shape(const Loom::ObjectName& name) {
        return dynamic_cast<Class&>(*shapes().getByName(name, Loom::IfMissing::Throw));
    }
    static std::string textOf(const Loom::ObjectName& name) {
        return shape<Wicker::GUI::TextFrame>(name).getText();
    }
    static std::string pictureOf(const Loom::ObjectName& name) {
        return shape(name).getBackgroundImageName().toString();
    }

    /// On the screen, in pixels. A game object's frame is named like the object.
    static Ogre::Vector2 centreOf(const Loom::ObjectName& shapeName);
    /// Moves the mouse to the shape's centre, between two frames.
    void hover(const Loom::ObjectName& shapeName);
    /// Hovers, clicks and runs a frame.
    void clickOn(const Loom::ObjectName& shapeName, Loom::KeyCode button = Loom::KeyCode::MouseLeft);

    /// Runs a frame afterwards.
    void changeLevel(const Loom::ObjectName& name);
    /// False after a script error, which is logged.
    bool lua(const std::string& script);
};
