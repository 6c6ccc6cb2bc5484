/*
 * Checks which music and ambience play as levels change, a room is shown, a script chooses its own
 * sounds or a save is loaded. Most checks read both names from the sound manager as one string,
 * "music/ambience". Some calls go through game(), whose choice is remembered for the level, and
 * others go straight to the sound manager, which only ends what is playing; the difference decides
 * whether a sound comes back.
 */
#include "GameTest.h"

#include "Loom/LevelManager.h"
#include "Loom/SoundManagerOAL.h"

namespace {

class LevelSoundsTest : public GameTest {
protected:
    static Loom::SoundManagerOAL& sounds() { return Loom::SoundManagerOAL::getInstance(); }
    static std::string playing() {
        // A side is empty when nothing of that kind plays: "/atmo_car" is an ambience without
        // music.
        return sounds().getCurrentMusic().toString() + "/" + sounds().getCurrentAmbient().toString();
    }
};

TEST_F(LevelSoundsTest, LevelsAndRoomsHaveSoundsOfTheirOwn) {
    replaceGameFile("media/levels.xml",
                    R"(<L><Level name="forest"/><Level name="car"/><Level name="attic"/></L>)");
    gameFolder.write("media-src/levels/attic/descriptions/attic.objects.level.xml", "<Level/>");
    startInPlay();
    EXPECT_EQ(playing(), "atmosfear_10_fiction_loop/atmo_forest");

    shape("frame_room").setVisible(true);
    EXPECT_EQ(playing(), "atmosfear_10_fiction_loop/atmo_room");
    changeLevel("car");
    EXPECT_EQ(playing(), "/atmo_car");
    changeLevel("attic");
    EXPECT_EQ(playing(), "/atmo_car") << "a level without an ambience leaves it alone";
    changeLevel("forest");
    // frame_room was left visible when the level changed, so coming back brings the room's
    // ambience and not the forest's.
    EXPECT_EQ(playing(), "atmosfear_10_fiction_loop/atmo_room");
    shape("frame_room").setVisible(false);
    EXPECT_EQ(playing(), "atmosfear_10_fiction_loop/atmo_forest");
}

TEST_F(LevelSoundsTest, ALoadPlaysWhatPlayedAtTheSaveInALevelThatNamesNoAmbience) {
    replaceGameFile("media/levels.xml",
                    R"(<L><Level name="forest"/><Level name="car"/><Level name="attic"/></L>)");
    gameFolder.write("media-src/levels/attic/descriptions/attic.objects.level.xml", "<Level/>");
    startInPlay();
    changeLevel("car");
    changeLevel("attic");
    ASSERT_TRUE(game().saveGame("from_car"));
    sounds().stopAmbient();
    // A frame in which the ambience could start again. The attic names none, so the silence lasts
    // into the save.
    frame();
    ASSERT_TRUE(game().saveGame("silent"));

    const struct {
        const char* save;
        const char* ambience;
    } cases[] = {{"from_car", "atmo_car"}, {"silent", ""}};
    for (const auto& c : cases) {
        stop();
        startInPlay();
        ASSERT_TRUE(game().loadGame(c.save));
        step(0.1f);
        EXPECT_EQ(sounds().getCurrentAmbient().toString(), c.ambience) << c.save;
    }
}

TEST_F(LevelSoundsTest, AScriptsChoiceStaysWithItsLevel) {
    startInPlay();
    // Set for a level that is not the current one, so nothing is heard of it until the arrival in
    // "car".
    game().setMusicForLevel("car", "waltz");
    game().setCurrentAmbient("rain");
    game().stopCurrentMusic();
    step(0.1f);
    EXPECT_EQ(playing(), "/rain");

    changeLevel("car");
    game().stopCurrentAmbient();
    changeLevel("forest");
    EXPECT_EQ(playing(), "/rain");
    changeLevel("car");
    EXPECT_EQ(playing(), "waltz/");
}

TEST_F(LevelSoundsTest, WhatHasEndedStartsAgain) {
    startInPlay();
    game().setCurrentMusic("");
    // Stopped at the sound manager and not through game(), so the level's own choice still stands
    // and the next frame starts it again.
    sounds().stopAmbient();
    EXPECT_EQ(playing(), "/");
    frame();
    EXPECT_EQ(playing(), "atmosfear_10_fiction_loop/atmo_forest");
}

TEST_F(LevelSoundsTest, AMissingSoundIsNamedOnceWithWhatAskedForIt) {
    startInPlay();
    for (int time = 0; time < 2; ++time) {
        game().setMusicForLevel("forest", "polka");
        // The line break puts the call on the script's second line, which is the 2 in the expected
        // report.
        ASSERT_TRUE(lua("\n playSound('squeak')"));
    }
    EXPECT_EQ(LogWatch::count("There is no sound 'polka.ogg', which the level 'forest' asks for."), 1);
    EXPECT_EQ(LogWatch::count("There is no sound 'squeak.ogg', which [string \"...\"]:2 asks for."), 1);
}

TEST_F(LevelSoundsTest, NothingChangesWhileNoLevelIsLoaded) {
    startInPlay();
    // Without a level the two requests below have no effect, and what was playing goes on.
    level().unload();
    game().setCurrentMusic("waltz");
    game().setCurrentAmbient("rain");
    EXPECT_EQ(playing(), "atmosfear_10_fiction_loop/atmo_forest");
}

} // namespace
