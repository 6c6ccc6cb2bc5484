/*
 * Plays the sample inside the test's own process, with the mouse and the keyboard, and works out
 * each move from the list of tasks instead of following a script. makeMove tries what the first
 * entry may mean until the progress changes, and playUntilStage and playToTheEnd repeat it.
 * Between moves settle closes boxes and gets through conversations until there is something to do.
 * Waiting goes through runUntil, which throws with a description of the game when it takes too
 * long. What has happened is often read from the log, by comparing counts from before and after.
 */
#include "SampleTest.h"

#include "screens/Inventory.h"

#include "Loom/Cursor.h"
#include "Loom/GUIWindowManager.h"
#include "Loom/GameStateManager.h"
#include "Loom/GenericDataComponent.h"
#include "Loom/InteractionComponent.h"
#include "Loom/LevelManager.h"
#include "Loom/QuestManager.h"
#include "Loom/SoundManagerOAL.h"
#include "Wicker/Frame.h"

#include <set>
#include <sstream>

using Loom::KeyCode;
using Wicker::GUI::Shape;

namespace {

/// Long frames get through the waiting sooner.
constexpr float kLongFrame = 0.1f;
// At 0.1 seconds a frame this is 150 seconds of the game's time.
constexpr int kMostFrames = 1500;

Shape& shape(const std::string& name) {
    return *Wicker::GUI::ShapeManager::getInstance().getByName(name, Loom::IfMissing::Throw);
}

const Mfd::HiddenObjectList::EntryList& getList() {
    return Mfd::MfdApplicationModule::getInstance().getCurrentHiddenObjectList()->getEntries();
}

/// Sorted.
std::set<std::string> getShownObjects() {
    std::set<std::string> names;
    const Loom::Level& level = *Loom::LevelManager::getInstance().getMainLevel();
    for (const Shape* frame : Wicker::GUI::ShapeManager::getInstance().getObjectIterator()) {
        // Requiring a level object of the same name leaves out shapes that belong to no object of
        // the level.
        if (frame->_getVisible() && level.getByName(frame->getName()))
            names.insert(frame->getNameAsString());
    }
    return names;
}

/// As a save does, which keeps no animation half way.
void finishAnimations() {
    const Loom::Level& level = *Loom::LevelManager::getInstance().getMainLevel();
    for (const Shape* frame : Wicker::GUI::ShapeManager::getInstance().getObjectIterator()) {
        if (const Loom::GameObject* object = level.getByName(frame->getName()))
            object->finishAnimations();
    }
}

/// Clockwise.
long getQuarterTurns(const Shape& frame) {
    // Adding 4 keeps the result from 0 to 3 for turns either way: 90 degrees gives -1 + 4 = 3, and
    // -90 degrees gives 5 % 4 = 1.
    return (std::lround(-frame.getRotation().valueDegrees() / 90) + 4) % 4;
}

Loom::GameObject* findInLevel(const std::string& name) {
    return Loom::LevelManager::getInstance().getMainLevel()->getByName(name);
}

/// What a move that does nothing leaves as it was.
std::string describeProgress() {
    // Leaves out places and turns, unlike describeGame, so moving a thing about is no progress.
    // The number of objects in each entry is included, so finding one of several counts although
    // the entry stays on the list.
    std::ostringstream text;
    text << Loom::QuestManager::getInstance().getByName("Story")->getCustomVariable("stage");
    for (const auto& entry : getList())
        text << ' ' << entry->typeName.toString() << ' ' << entry->gameObjectNameList.size();
    for (const Loom::GameObject* item : Mfd::Inventory::getInstance().getItems())
        text << ' ' << item->getNameAsString();
    return text.str();
}

} // namespace

SampleTest::SampleTest() {
    options.plugins = {"Plugin_ZoneTreeSceneManager", "Plugin_WickerGUISystem", "Plugin_Marrowfield"};
    options.settings["game_mode"] = "NoSplash";
    options.settings["starting_level"] = "forest";
    // Time passes by the frame and not by the clock, so waits take the same number of frames on a
    // slow machine.
    options.fixedTimeStep = kLongFrame;
    // Pixels given in the tests, such as click(1019, 327), refer to this size.
    userFolder.write("settings-user.ini", "window_size = 1280x960\n");
}

// startProgram also calls this between two runs, so each run is checked when it ends.
void SampleTest::TearDown() {
    EngineTest::TearDown();
    EXPECT_EQ(userFolder.read("logs/missingStringIDs.log"), "");
    EXPECT_EQ(takeMissingPictures(), "");
}

std::string SampleTest::takeMissingPictures() {
    std::string found;
    const std::vector<std::string>& lines = LogWatch::lines();
    // The position is a member, so a line is reported once, and the next call goes on behind it.
    for (; mLinesSearchedForPictures < lines.size(); ++mLinesSearchedForPictures) {
        const std::string& line = lines[mLinesSearchedForPictures];
        if (line.starts_with("Wicker::GUI::ImageSetManager: ") &&
            line.find(" asks for '") != std::string::npos)
            found += line + '\n';
    }
    return found;
}

// What there is to see

std::string SampleTest::topState() {
    return Loom::GameStateManager::getInstance().getTopGameStateName().toString();
}

std::string SampleTest::stage() {
    return Loom::QuestManager::getInstance().getByName("Story")->getCustomVariable("stage");
}

SampleTest::Names SampleTest::items() {
    // In the order of the inventory, from which slotOf works out the number of the slot.
    Names names;
    for (const Loom::GameObject* item : Mfd::Inventory::getInstance().getItems())
        names.push_back(item->getNameAsString());
    return names;
}

SampleTest::Names SampleTest::objectsInReach() {
    Names names;
    // Finding out moves the mouse over the objects one after another, so the cursor is somewhere
    // else afterwards.
    std::ranges::copy_if(getShownObjects(), std::back_inserter(names),
                         [this](const std::string& name) { return tryToReach(name); });
    return names;
}

SampleTest::Names SampleTest::firstTask() {
    if (getList().empty())
        return {};
    const Mfd::HiddenObjectList::Entry& entry = *getList().front();
    // The name of the entry comes first and its objects follow. Callers tell the cases apart by
    // size: 0 for an empty list, 1 for an entry that names no object.
    Names task = {entry.typeName.toString()};
    for (const Loom::ObjectName& object : entry.gameObjectNameList)
        task.push_back(object.toString());
    return task;
}

bool SampleTest::takesUses(const std::string& object) {
    const Loom::GameObject* found = findInLevel(object);
    const auto* interaction = found ? found->getComponent<Loom::InteractionComponent>() : nullptr;
    // An object with a use script can react to an item or to something dropped on it. A name that
    // is not in the level gives false.
    return interaction && interaction->getUseScriptName().isValid();
}

bool SampleTest::isDraggable(const std::string& object) {
    Loom::GameObject* found = findInLevel(object);
    return found && found->hasObjectProperty("Draggable") && found->get("Draggable") == "true";
}

SampleTest::Names SampleTest::stagesBegun() {
    Names stages;
    for (const std::string& line : LogWatch::lines()) {
        // "Stage '" has 7 characters and "' begins" has 8. For "Stage 'door' begins", which has
        // 19, that leaves 4 from position 7: door.
        if (const auto start = line.find("Stage '"); start != std::string::npos && line.ends_with("' begins"))
            stages.push_back(line.substr(start + 7, line.size() - start - 7 - 8));
    }
    return stages;
}

std::string SampleTest::describeGame() {
    // Describing changes the game: running animations jump to their end. Without that, the places
    // below would depend on the frame in which they were read.
    finishAnimations();
    const auto& sound = Loom::SoundManagerOAL::getInstance();
    std::ostringstream text;
    text << "stage " << stage() << "\nmusic " << sound.getCurrentMusic().toString() << "\nambience "
         << sound.getCurrentAmbient().toString() << "\nHUD " << shape("menu_frame").getVisible() << "\nhints "
         << game().getHintsEnabled() << "\nskip " << game().getMinigameSkipActive() << "\nsecond cursor "
         << game().getSecondCursorVisible() << '\n';
    for (const auto& entry : getList())
        text << "listed " << entry->typeName.toString() << ' ' << entry->gameObjectNameList.size() << '\n';
    for (const std::string& item : items())
        text << "item " << item << '\n';
    for (const std::string& name : getShownObjects()) {
        Shape& frame = shape(name);
        const Ogre::Vector2 place = frame.getTransform().getTranslation();
        // Whole pixels, so that tiny differences in the floating-point places do not matter.
        text << name << " at " << std::lround(place.x) << ',' << std::lround(place.y) << " turned "
             << getQuarterTurns(frame) << " enabled " << static_cast<int>(frame.getEnabledState()) << '\n';
    }
    return text.str();
}

// The mouse

bool SampleTest::tryToReach(const std::string& shapeName) {
    auto& target = dynamic_cast<Wicker::GUI::Frame&>(shape(shapeName));
    // The shape may have moved since the last frame, and the corners below must be those of its
    // present place.
    target.updateTransformIfDirty();
    const auto corners = target.transformRectangle(target.getRectangle());
    const Ogre::Vector2 corner = corners[0];
    // Corners 0 and 2 lie opposite each other. From a corner at 100, 200 and a diagonal of 40, 20,
    // the fractions 0.35 and 0.5 lead to 114, 210.
    const Ogre::Vector2 diagonal = corners[2] - corner;

    // The middle comes first, then points around it, 25 in all. An object whose middle is covered
    // or lies outside its outline can still be hit elsewhere.
    constexpr float kFractions[] = {0.5f, 0.35f, 0.65f, 0.2f, 0.8f};
    for (const float y : kFractions) {
        for (const float x : kFractions) {
            moveMouse(corner + diagonal * Ogre::Vector2(x, y));
            // The cursor stays where it hit, and callers click or press there without moving it
            // again.
            if (shapes().updateShapeCursorIsOver() == &target)
                return true;
        }
    }
    return false;
}

void SampleTest::reach(const std::string& shapeName) {
    if (!tryToReach(shapeName))
        throw std::runtime_error("'" + shapeName + "' is out of reach in\n" + describeGame());
}

void SampleTest::clickOn(const std::string& shapeName) {
    reach(shapeName);
    click();
    frame();
}

std::string SampleTest::slotOf(const std::string& item) {
    const Names held = items();
    const auto found = std::ranges::find(held, item);
    if (found == held.end())
        throw std::runtime_error("The player has no " + item + " in\n" + describeGame());
    // Slots count from 1, so the first item held is in inventory_item_1.
    return "inventory_item_" + std::to_string(found - held.begin() + 1);
}

void SampleTest::lift(const std::string& object) {
    reach(object);
    press();
    // One pixel with the button held, followed by a frame, turns the press into a drag. The button
    // stays down, and the caller has to release it.
    moveMouse(Loom::Cursor::getInstance().getPosition().abs() + Ogre::Vector2::UNIT_X);
    frame();
}

void SampleTest::drag(const std::string& object, const std::string& target) {
    lift(object);
    reach(target);
    release();
    frame();
}

void SampleTest::use(const std::string& item, const std::string& target) {
    // The first click takes the item in hand and the second uses it. In between, the item is in
    // hand wherever the mouse goes.
    clickOn(slotOf(item));
    clickOn(target);
}

// The menus

void SampleTest::startProgram() {
    // The first call in a test has no earlier run to end.
    if (mHasRun)
        TearDown();
    mHasRun = true;
    create();
    start();
    waitForMenu();
}

void SampleTest::waitForMenu() {
    // Lines from before the call do not count, so this must be called before the menu takes input.
    // Called later, it waits in vain.
    const int before = LogWatch::count("The menu takes input");
    runUntil("the menu", [&] { return LogWatch::count("The menu takes input") > before; });
}

void SampleTest::chooseInMenu(const std::string& button, const std::string& nextSheet) {
    const std::string arrival = "transition to '" + nextSheet + "' finished";
    // Counted before the click, because clickOn runs a frame in which the transition may already
    // move on.
    const int before = LogWatch::count(arrival);
    clickOn(button);
    runUntil(nextSheet, [&] { return LogWatch::count(arrival) > before; });
}

void SampleTest::startNewGame() {
    // With a saved game the button leads to a question first, and the new game begins from its yes
    // button.
    const bool isAsked = game().hasSaveGame("autosave");
    if (isAsked)
        chooseInMenu("start_new_game", "sheet_menu_startnewgame");
    chooseInMenu(isAsked ? "button_yes_startnewgame1" : "start_new_game", "sheet");
    settle();
}

void SampleTest::continueGame() {
    chooseInMenu("start_continue", "sheet");
    runUntil("the game", isPlaying);
}

// The menu stays shut for two seconds after it was last open.
void SampleTest::openMenu() {
    runUntil("Escape to open the menu", [this] {
        // The condition itself presses the key, once before each frame, until the menu accepts it.
        key(KeyCode::Escape);
        return topState() == "MfdMenu";
    });
    waitForMenu();
}

void SampleTest::quitToStartMenu() {
    openMenu();
    chooseInMenu("ingame_exit", "sheet_menu_backtomainmenu");
    clickOn("quit_confirmation_yes");
    waitForMenu();
}

// The story

void SampleTest::runUntil(const std::string& what, const std::function<bool()>& condition) {
    // The condition is tested before the first frame, so nothing runs if it already holds.
    for (int frames = 0; !condition(); ++frames) {
        if (frames == kMostFrames)
            throw std::runtime_error("Waited in vain for " + what + " under " + topState() + " in\n" +
                                     describeGame());
        frame(kLongFrame);
    }
}

void SampleTest::settle() {
    runUntil("something to do", [this] {
        if (topState() == "MessageBox")
            key(KeyCode::Escape);
        if (topState() == "Conversation") {
            // Sent again each frame until the conversation is over, whatever it offers on the way.
            key(KeyCode::Down);
            key(KeyCode::Space);
        }
        // The box can still be fading out after its state has gone, so its alpha is checked too.
        const bool isBoxGone =
            Loom::GUIWindowManager::getInstance().getByName("messagebox_frame")->getAlpha() == 0;
        // Between two stages the list may be empty, and a move needs an entry to work on. The menu
        // ends the wait as well, since that is where the ending leads.
        return topState() == "MfdMenu" || (isPlaying() && isBoxGone && !getList().empty());
    });
    // The menu's state is on top before the menu takes input, which the next click needs.
    if (!isPlaying())
        waitForMenu();
}

// The minigame's dials keep their right turns in a variable, which the level gives them.
bool SampleTest::turnAWrongDial() {
    for (const std::string& name : getShownObjects()) {
        const Loom::GameObject* object = findInLevel(name);
        const auto* data = object->getComponent<Loom::GenericDataComponent>();
        // hasVariable guards the reading of the variable, and tryToReach comes last because it
        // moves the mouse. A dial at 1 with RightTurns 3 is clicked, and one at 3 is left alone.
        if (data && data->hasVariable("RightTurns") &&
            getQuarterTurns(shape(name)) != std::stol(data->getVariable("RightTurns")) && tryToReach(name)) {
            clickOn(name);
            return true;
        }
    }
    return false;
}

bool SampleTest::tries(const std::function<void()>& move) {
    const std::string before = describeProgress();
    move();
    frame();
    // Returns without settling, so that the afterMove of playToTheEnd finds the effects of the
    // move still under way.
    if (describeProgress() != before)
        return true;
    settle();
    clickOn("menu_frame"); // lets go of what a use left in hand
    return false;
}

void SampleTest::makeMove() {
    const Names task = firstTask();
    if (task.empty())
        throw std::runtime_error("Nothing is asked in\n" + describeGame());
    // A copy, since a move that works may change the inventory.
    const Names held = items();
    if (task.size() > 1) {
        const std::string& object = task[1];
        // From the simplest to the rarest: a click on the object, then each item on it, then
        // dragging it onto others. The first try that changes the progress is the move, and the
        // rest are not made.
        if (tryToReach(object) && tries([&] { clickOn(object); }))
            return;
        for (const std::string& item : held) {
            if (tries([&] { use(item, object); }))
                return;
        }
        if (isDraggable(object)) {
            for (const std::string& target : objectsInReach()) {
                // Targets without a use script are passed over, which saves many drags that could
                // do nothing.
                if (target != object && takesUses(target) && tries([&] { drag(object, target); }))
                    return;
            }
        }
    } else {
        // A turned dial is no change in describeProgress, so this does not go through tries(). It
        // returns false when no wrong dial is within reach, and the items get their turn.
        if (turnAWrongDial())
            return;
        for (const std::string& item : held) {
            // Both directions are tried: with the matches and the lantern held, first one on the
            // other and then the reverse.
            for (const std::string& other : held) {
                if (other != item && tries([&] { use(item, slotOf(other)); }))
                    return;
            }
        }
        for (const std::string& target : objectsInReach()) {
            for (const std::string& item : held) {
                if (tries([&] { use(item, target); }))
                    return;
            }
        }
    }
    throw std::runtime_error("The player is stuck at " + task[0] + " in\n" + describeGame());
}

void SampleTest::playUntilStage(const std::string& name) {
    for (int moves = 0; stage() != name; ++moves) {
        // A game that is no longer being played has gone past the stage or ended, and more moves
        // would not bring it back.
        if (moves == kMostMoves || !isPlaying())
            throw std::runtime_error("Stage '" + name + "' was not reached in\n" + describeGame());
        makeMove();
        settle();
    }
}

void SampleTest::playToTheEnd(const std::function<void()>& afterMove) {
    // A test may play to the end several times, and the log still holds the earlier endings, so
    // exactly one more is expected below.
    const int endings = LogWatch::count("Cutscene 'cs_act15_end' ended");
    for (int moves = 0; isPlaying(); ++moves) {
        if (moves == kMostMoves)
            throw std::runtime_error("The player is stuck in\n" + describeGame());
        makeMove();
        // Before settle(), so that a test can step in while messages, pauses and scripts are still
        // running.
        if (afterMove)
            afterMove();
        settle();
    }
    EXPECT_EQ(LogWatch::count("Cutscene 'cs_act15_end' ended"), endings + 1);
    EXPECT_EQ(shapes().getRootSheet()->getName(), "sheet_menu_start");
}
