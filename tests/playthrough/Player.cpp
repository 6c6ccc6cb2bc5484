/*
 * Plays the game as a person would, with clicks and keys at fixed places on a 1280x960 screen, and
 * confirms each move by a log line or by what the screen shows. Small helpers recognise pictures,
 * text, buttons and list lines; the menu and story methods are built from them and from the waits
 * of GameProcess. Since log waits only look forward, the methods must be called in the order in
 * which the game gets to those points. Stages that have a step file are played from within a wait,
 * through whileWaiting().
 */
#include "Player.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>

namespace fs = std::filesystem;

namespace {

constexpr Point kCentre{640, 480};
/// Nothing is there to click in any scene.
constexpr Point kSky{640, 60};

constexpr Point kContinue{350, 430};
constexpr Point kNewGame{350, 494};
constexpr Point kOptions{350, 558};
constexpr Point kExit{350, 750};
constexpr Point kMainMenu{350, 578};
constexpr Point kYes{480, 598};

constexpr Point kMessageButton{640, 322};

constexpr Colour kTextColour{240, 227, 196};
constexpr Colour kTitleColour{245, 189, 97};
constexpr Colour kWrenColour{191, 230, 224};
constexpr Colour kWhite{255, 255, 255};

// Where the text of a spoken line appears; its colour tells who speaks.
constexpr Area kSpokenLine{128, 96, 1024, 134};
/// The list and the inventory, without the hints, which recharge.
constexpr Area kHud{0, 812, 1130, 148};
constexpr Area kScene{0, 0, 1280, 810};

/// A picture of the loose layout, as the build has made it.
const Picture& art(const std::string& fileName) {
    // Loaded once per test program, as each load searches the whole build folder and runs
    // ImageMagick. A name that is not found there makes at() throw.
    static std::map<std::string, Picture> loaded;
    if (!loaded.contains(fileName)) {
        for (const fs::path& path : fs::recursive_directory_iterator(BUILT_GAME_DIR)) {
            if (path.filename() == fileName)
                loaded.emplace(fileName, Picture::load(path));
        }
    }
    return loaded.at(fileName);
}

/// Most of it: the HUD covers a sixth of a scene, and foliage a part of some objects.
bool shows(const Picture& screen, const std::string& fileName, Point centre = kCentre) {
    return screen.match(art(fileName), centre) > 0.6;
}

// Puts the cropped area back at its own place. Halving the size rounds the same way here and in
// match(), so odd sizes line up too. The share is one of sampled pixels, not of all of them.
bool showsUnchanged(const Picture& screen, const Picture& before, const Area& area, double share = 0.999) {
    return screen.match(before.crop(area), {area.left + area.width / 2, area.top + area.height / 2}) > share;
}

bool hasText(const Picture& screen, Colour colour, const Area& area) {
    constexpr int kPixelsOfAWord = 30;
    return screen.count(colour, area) > kPixelsOfAWord;
}

// Looks at a box of 120 by 40 around the centre: for kExit that is from 290, 730 to 410, 770. The
// text has to have the given colour, which differs between buttons.
bool hasButton(const Picture& screen, Point centre, Colour colour = kTextColour) {
    return hasText(screen, colour, {centre.x - 60, centre.y - 20, 120, 40});
}

int countListLines(const Picture& screen) {
    int lines = 0;
    for (int line = 0; line < 6; ++line)
        lines += hasText(screen, kTextColour, {120 + 286 * (line / 3), 832 + 38 * (line % 3), 260, 34});
    return lines;
}

// Slots are counted from 1, whose centre is at 731, 887.
Point getSlot(int number) {
    return {658 + 73 * number, 887};
}

} // namespace

// The menus

void Player::watchSplashScreens() {
    waitForScreen("splash", [](const Picture& screen) {
        // All the places in this file depend on this size, so another one fails here at once
        // instead of as a missed click later.
        if (screen.getWidth() != 2 * kCentre.x || screen.getHeight() != 2 * kCentre.y)
            throw std::runtime_error("This needs a screen of 1280x960");
        return shows(screen, "meridian_splashscreen.dds");
    });
}

void Player::waitForStartMenu() {
    waitForLog("The menu takes input");
    waitForScreen("start-menu", [](const Picture& screen) {
        return shows(screen, "menu_screen_emblem_logo.png", {350, 230}) && hasButton(screen, kExit);
    });
}

void Player::waitForSheet(const std::string& name) {
    waitForLog("transition to '" + name + "' finished");
}

void Player::turnVolumeDown() {
    constexpr Point kSave{800, 814};
    constexpr Point kThumb{740, 510};
    constexpr Point kHalfWay{610, 510};
    constexpr Area kValue{1010, 490, 110, 40};

    click(kOptions);
    waitForSheet("sheet_menu_options");
    // Kept to compare the volume's value with after the drag.
    const Picture before = waitForScreen(
        "options", [&](const Picture& screen) { return hasButton(screen, kSave, kTitleColour); });

    moveMouse(kThumb);
    pressButton();
    moveMouse(kHalfWay);
    releaseButton();
    // More than a few of the sampled pixels have to differ, which a changed number does and slight
    // noise does not. Saving comes only after this, so the new value is known to have been taken.
    waitForScreen("volume",
                  [&](const Picture& screen) { return !showsUnchanged(screen, before, kValue, 0.97); });
    click(kSave);
    waitForSheet("sheet_menu_start");
}

void Player::playInAWindow() {
    constexpr Point kSave{800, 814};
    constexpr Point kWindowModeValue{1088, 338};
    constexpr Point kRestartNoted{640, 598};

    click(kOptions);
    waitForSheet("sheet_menu_options");
    waitForScreen("options", [&](const Picture& screen) { return hasButton(screen, kSave, kTitleColour); });
    // A click on the value changes it. Saving then leads to the note about a restart, which has to
    // be confirmed before the start menu comes back.
    click(kWindowModeValue);
    click(kSave);
    waitForSheet("sheet_menu_restartinfo");
    waitForScreen("restart-info",
                  [&](const Picture& screen) { return hasButton(screen, kRestartNoted, kTitleColour); });
    click(kRestartNoted);
    waitForSheet("sheet_menu_start");
}

void Player::startNewGame() {
    click(kNewGame);
    waitForLog("Conversation 'intro' started");
}

void Player::quitToStartMenu() {
    key("Escape");
    // The save is logged before the menu takes input. Waiting for them the other way round would
    // skip the first line and never find it.
    waitForLog("Saved the game");
    waitForLog("The menu takes input");
    waitForScreen("paused", [](const Picture& screen) { return hasButton(screen, kMainMenu); });
    click(kMainMenu);
    waitForSheet("sheet_menu_backtomainmenu");
    waitForScreen("question", [](const Picture& screen) { return hasButton(screen, kYes, kTitleColour); });
    click(kYes);
    // The start menu has the forest level behind it. Waiting for the level first keeps
    // waitForStartMenu() from taking an earlier menu line for the new one.
    waitForLog("Loaded level 'forest'");
    waitForStartMenu();
}

// The picture must have been taken in the same state before quitting. The scene and the HUD are
// compared apart, which leaves out the recharging hints at the right.
void Player::continueGame(const Picture& screenBefore) {
    click(kContinue);
    waitForLog("Loaded the game");
    waitForScreen("continued", [&](const Picture& screen) {
        return showsUnchanged(screen, screenBefore, kScene) && showsUnchanged(screen, screenBefore, kHud);
    });
}

void Player::exitFromStartMenu() {
    click(kExit);
    waitForExit();
}

// What the story is played with

Picture Player::waitForScene(const std::string& name, const std::string& picture, int lines) {
    // Where the message box and the name of what was found fade away.
    constexpr Area kMessage{500, 200, 280, 140};
    constexpr Area kFoundName{540, 735, 200, 50};

    // The list must have exactly this many lines, and the last two checks hold the wait until the
    // message and the found name have faded, so that neither covers what is clicked or compared
    // next. The picture has to be as large as the screen, as it is cropped at screen coordinates.
    return waitForScreen(name, [&](const Picture& screen) {
        return shows(screen, picture) && countListLines(screen) == lines &&
               showsUnchanged(screen, art(picture), kMessage, 0.7) &&
               showsUnchanged(screen, art(picture), kFoundName);
    });
}

// First all the things must be visible at their places, and at the end none of them. Each click
// waits for its own log line, so a thing that was missed is named in the failure. The centre is
// where the picture is looked for, the grip is where it is clicked.
void Player::find(const std::string& name, const std::vector<Thing>& things) {
    const auto countShown = [&](const Picture& screen) {
        return std::ranges::count_if(
            things, [&](const Thing& thing) { return shows(screen, thing.name + ".png", thing.centre); });
    };
    waitForScreen(name + "-hidden",
                  [&](const Picture& screen) { return countShown(screen) == std::ssize(things); });
    for (const Thing& thing : things) {
        click(thing.grip);
        waitForLog("Ticked off '" + thing.name + "'");
    }
    waitForScreen(name + "-found", [&](const Picture& screen) { return countShown(screen) == 0; });
}

void Player::closeMessage(const std::string& id) {
    constexpr Area kText{440, 175, 400, 100};

    waitForLog("Message " + id);
    // The log line comes before the box can be relied on to be drawn, so the text is awaited
    // before the click. The last wait makes sure that the box no longer takes the clicks that
    // follow.
    waitForScreen(id, [&](const Picture& screen) { return hasText(screen, kWhite, kText); });
    click(kMessageButton);
    waitForLog("Popped game state 'MessageBox'");
}

// A line also ends by itself. Unlike a key, a click that comes too late for it chooses no answer.
void Player::skipLine(const std::string& id) {
    waitForLog("says " + id);
    click(kSky);
}

// The answers are lines on a strip at the bottom of the screen, the first at the top.
void Player::chooseAnswer(int number) {
    constexpr Area kStrip{0, 780, 1280, 180};
    constexpr int kMostShown = 6;

    const std::string offered = waitForLog("offers ");
    std::istringstream ids(offered);
    // The rest of the log line holds the ids with spaces between them, so the number of words is
    // the number of answers. With three offered, asking for the fourth throws instead of clicking
    // beside them.
    const auto count = std::distance(std::istream_iterator<std::string>(ids), {});
    if (number > std::min<std::ptrdiff_t>(count, kMostShown))
        throw std::runtime_error("There is no answer " + std::to_string(number) + " among " + offered);
    waitForScreen("answers", [&](const Picture& screen) { return hasText(screen, kWhite, kStrip); });
    // Answers are 28.8 pixels apart. Multiplying before dividing keeps the rounding from adding
    // up: the second is clicked at 824, the third at 853.
    click({120, 796 + 288 * (number - 1) / 10});
}

// The first click takes the item in hand, the second uses it. The target may be a place in the
// scene or another slot.
void Player::useItem(int slot, Point target) {
    click(getSlot(slot));
    click(target);
}

void Player::drag(Point from, Point to) {
    moveMouse(from);
    pressButton();
    moveMouse({from.x - 2, from.y}); // a drag takes what is under the cursor after its first step
    moveMouse({(from.x + to.x) / 2, (from.y + to.y) / 2});
    moveMouse(to);
    releaseButton();
}

// What the stage files hold

bool Player::whileWaiting() {
    // The steps wait too, and each of their waits calls this again. A stage that begins meanwhile
    // is left for a later call, once the current file is done.
    if (mIsPlayingSteps)
        return false;
    const std::string log = readLog();
    bool hasPlayed = false;
    for (std::size_t start; (start = log.find("Stage '", mStagesSearched)) != std::string::npos;) {
        const std::size_t end = log.find("' begins", start);
        // The line is only half written. The search position stays before it, so the next call
        // reads it again.
        if (end == std::string::npos)
            break;
        // Moved on before playing, so that no stage is played twice. This position is separate
        // from that of the log waits, which the steps move forward: the wait that called this goes
        // on from where they left off.
        mStagesSearched = end;
        // The 7 is the length of "Stage '", so "Stage 'room' begins" leads to room.steps. A stage
        // without such a file is left to the method that is waiting.
        const fs::path file = fs::path(STAGE_STEPS_DIR) / (log.substr(start + 7, end - start - 7) + ".steps");
        if (fs::exists(file)) {
            mIsPlayingSteps = true;
            try {
                // The flag has to be cleared on failure too, or later waits would play no more
                // stages.
                playSteps(file);
            } catch (...) {
                mIsPlayingSteps = false;
                throw;
            }
            mIsPlayingSteps = false;
            hasPlayed = true;
        }
    }
    return hasPlayed;
}

void Player::playSteps(const fs::path& file) {
    std::ifstream lines(file);
    for (const Step& step : readSteps(lines, file.filename().string())) {
        try {
            playStep(step, file.stem().string());
        } catch (const std::runtime_error& error) {
            // Puts the step's place in front of the message. Other kinds of exception, such as the
            // one for a missing picture, pass through as they are.
            throw std::runtime_error(step.where + error.what());
        }
    }
}

// The number means something else for each kind: list lines for a scene, a slot for an item, a
// position for an answer. The stage's name becomes that of the screenshot.
void Player::playStep(const Step& step, const std::string& stage) {
    switch (step.kind) {
    case Step::Kind::Scene:
        waitForScene(stage, step.text, step.number);
        break;
    case Step::Kind::Click:
        click(step.points[0]);
        break;
    case Step::Kind::Use:
        useItem(step.number, step.points[0]);
        break;
    case Step::Kind::Drag:
        drag(step.points[0], step.points[1]);
        break;
    case Step::Kind::Message:
        closeMessage(step.text);
        break;
    case Step::Kind::Line:
        skipLine(step.text);
        break;
    case Step::Kind::Wait:
        waitForLog(step.text);
        break;
    case Step::Kind::Answer:
        chooseAnswer(step.number);
        break;
    }
}

// The story

void Player::hearIntroduction() {
    waitForScreen("introduction", [](const Picture& screen) {
        return shows(screen, "portrait_wren.png", {159, 625}) && hasText(screen, kWrenColour, kSpokenLine);
    });
    for (const char* id : {"ID_INTRO_1", "ID_INTRO_2", "ID_INTRO_3"})
        skipLine(id);
    closeMessage("ID_MSG_FIND");
}

// Returns the garden as it looks afterwards, for a later comparison such as that in
// continueGame().
Picture Player::findBell() {
    waitForScene("garden", "forest_scene.png", 6);
    find("bell", {{"bell", {214, 186}, {214, 186}}});
    return waitForScene("garden-without-bell", "forest_scene.png", 6);
}

// Expects the bell to be still in its place, so it does not follow findBell() in the same game.
Picture Player::searchGarden() {
    waitForScene("garden", "forest_scene.png", 6);
    find("post", {
                     {"letter_roof", {1048, 352}, {1048, 352}},
                     {"letter_bench", {1000, 648}, {998, 648}},
                     {"letter_grass", {318, 772}, {321, 767}},
                     {"horseshoe", {1160, 603}, {1169, 611}},
                     {"bell", {214, 186}, {214, 186}},
                     {"feather", {1084, 508}, {1085, 500}},
                     {"pipe", {846, 418}, {831, 422}},
                     {"umbrella", {606, 598}, {604, 580}},
                     {"key", {722, 560}, {722, 555}},
                 });
    closeMessage("ID_MSG_USE_KEY");
    return waitForScene("garden-searched", "forest_scene.png", 1);
}

void Player::unlockDoor() {
    useItem(1, {800, 590});
    waitForLog("Stage 'room' begins");
}

void Player::searchRoom() {
    constexpr Area kFire{984, 546, 96, 72};
    constexpr Area kSlide{730, 210, 150, 120};

    const Picture first = waitForScene("room", "room_scene.png", 5);
    // Both areas must differ from the first picture in at least a tenth of their samples at the
    // same moment, which shows that the scene is animated and not a still.
    waitForScreen("room-moves", [&](const Picture& screen) {
        return !showsUnchanged(screen, first, kFire, 0.9) && !showsUnchanged(screen, first, kSlide, 0.9);
    });
    find("belongings", {
                           {"lantern", {386, 190}, {386, 197}},
                           {"matches", {326, 324}, {326, 326}},
                           {"spectacles", {1246, 548}, {1227, 542}},
                           {"scissors", {296, 150}, {294, 158}},
                           {"mouse", {836, 716}, {824, 715}},
                       });
    closeMessage("ID_MSG_USE_MATCHES");
}

void Player::lightLantern() {
    // One item is used on the other, so the target is a slot of the inventory.
    useItem(2, getSlot(1));
    waitForLog("Stage 'leave' begins");
    waitForScene("lantern-lit", "room_scene.png", 1);
}

void Player::followPath() {
    click({76, 450});
    waitForScene("outside", "forest_scene.png", 1);
    useItem(1, {460, 620});
    waitForLog("Loaded level 'car'");
}

void Player::meetTobias() {
    constexpr Area kAnswers{0, 780, 600, 100};
    constexpr Area kBeard{850, 400, 200, 200};
    constexpr Colour kBeardColour{226, 222, 208};

    skipLine("ID_MEET_1");
    skipLine("ID_MEET_2");
    // Takes the three ids in this order, since the answers are then chosen by position.
    waitForLog("offers ID_MEET_ASK_WHAT ID_MEET_ASK_WHO ID_MEET_GIVE");
    waitForScreen("answers", [&](const Picture& screen) {
        return screen.count(kBeardColour, kBeard) > kBeard.width * kBeard.height / 10 &&
               hasText(screen, kWhite, kAnswers);
    });
    // Chosen by keyboard here and by mouse further down, so both ways are covered. These two keys
    // pick the first answer, as the next line spoken shows.
    key("Down");
    key("Return");
    skipLine("ID_MEET_ASK_WHAT");
    skipLine("ID_MEET_WHAT");

    // Waits for a new offer, in which the second answer is ID_MEET_GIVE.
    chooseAnswer(2);
    for (const char* id : {"ID_MEET_GIVE", "ID_MEET_3", "ID_MEET_4", "ID_MEET_5"})
        skipLine(id);
    waitForLog("Stage 'tools' begins");
}

void Player::searchRoadside() {
    // Five lines stand for six things here, so the list does not have one line for each.
    waitForScene("roadside", "car_scene.png", 5);
    find("tools", {
                      {"spanner", {516, 562}, {536, 558}},
                      {"glove_field", {218, 648}, {218, 652}},
                      {"glove_reeds", {944, 762}, {946, 760}},
                      {"oil_can", {1058, 716}, {1052, 721}},
                      {"pliers", {1238, 470}, {1239, 459}},
                      {"fuse", {430, 268}, {430, 264}},
                  });
    closeMessage("ID_MSG_DRAG_WHEEL");
}

void Player::repairCar() {
    constexpr Point kWheel{1166, 690};
    constexpr Point kOnTheWay{1000, 400};
    constexpr Point kHub{844, 664};
    constexpr Point kBonnet{840, 548};

    // Done by hand and not with drag(), because the screen is checked while the button is still
    // down.
    moveMouse(kWheel);
    pressButton();
    moveMouse({kWheel.x - 2, kWheel.y}); // as in drag()
    moveMouse(kOnTheWay);
    waitForScreen("wheel-dragged",
                  [&](const Picture& screen) { return shows(screen, "spare_wheel.png", kOnTheWay); });
    moveMouse(kHub);
    releaseButton();
    closeMessage("ID_MSG_USE_FUSE");
    waitForScreen("wheel-fitted", [&](const Picture& screen) {
        // The wheel must be on the hub and also gone from where it lay, so a copy left behind
        // would fail.
        return shows(screen, "spare_wheel.png", kHub) && !shows(screen, "spare_wheel.png", kWheel);
    });

    useItem(1, kBonnet);
    waitForLog("Stage 'dials' begins");
}

void Player::turnDials() {
    const struct {
        Point centre;
        int clicks;
    } dials[] = {{{512, 366}, 1}, {{512, 494}, 2}, {{640, 494}, 1},
                 {{640, 366}, 2}, {{768, 366}, 3}, {{768, 494}, 1}};

    waitForScreen("fuse-box", [](const Picture& screen) { return shows(screen, "fuse_box.png"); });
    // The clicks each dial needs. Waiting for a line after every click keeps the turns apart, and
    // the ten of them together must start the cutscene.
    for (const auto& dial : dials) {
        for (int turn = 0; turn < dial.clicks; ++turn) {
            click(dial.centre);
            waitForLog("Turned 'dial_");
        }
    }
    waitForLog("Cutscene 'cs_dials_solved' started");
}

void Player::watchEnding() {
    constexpr Area kCredits{340, 380, 600, 200};
    constexpr Area kMoon{760, 60, 200, 260};

    waitForLog("Cutscene 'cs_act15_end' started");
    // The scene must be gone and less than half of the area, 518400 pixels, nearly black, so
    // neither the car scene nor a fade to black passes for the movie.
    const auto isMovie = [&](const Picture& screen) {
        return !shows(screen, "car_scene.png") &&
               screen.count({0, 0, 0}, kScene) < kScene.width * kScene.height / 2;
    };
    const Picture first = waitForScreen("movie", isMovie);
    // At least half of the samples around the moon must have changed, which a stopped movie would
    // not give.
    waitForScreen("movie-moves", [&](const Picture& screen) {
        return isMovie(screen) && !showsUnchanged(screen, first, kMoon, 0.5);
    });

    skipLine("ID_END_1");
    skipLine("ID_END_2");
    // The credits come while the cutscene is still running, so its end is awaited last.
    waitForSheet("sheet_credits");
    waitForScreen("credits", [&](const Picture& screen) { return hasText(screen, kTitleColour, kCredits); });
    waitForLog("Cutscene 'cs_act15_end' ended");
}
