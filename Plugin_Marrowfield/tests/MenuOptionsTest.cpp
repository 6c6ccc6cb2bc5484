/*
 * Plays the options sheet and the profile sheet with clicks, drags and keys, and compares the
 * shown texts with the running game, the sound manager and the settings file. The options tests
 * mostly begin with openOptions, which writes the settings file and then starts the program,
 * because stored values have to be there before the start. A test of what outlasts a restart calls
 * stop and then openStartMenu, which leaves the file as the menu wrote it.
 */
#include "MenuTest.h"

#include "Loom/SoundManagerOAL.h"
#include "Wicker/Checkbox.h"
#include "Wicker/Slider.h"

#include <gmock/gmock.h>

using testing::HasSubstr;
using Wicker::GUI::Checkbox;
using Wicker::GUI::Slider;

namespace {

class MenuOptionsTest : public MenuTest {
protected:
    // Not for use after a restart within a test: it would overwrite what the menu has just saved.
    void openOptions(const std::string& storedSettings = "") {
        // A test may store a window_size of its own. It then stands second in the file, and the
        // tests count on the later entry to win.
        userFolder.write("settings-user.ini", "window_size = 1280x960\n" + storedSettings);
        openStartMenu();
        choose("start_options");
    }

    /// By a fraction of the track. The hand slips a pixel down on the way.
    void dragThumb(const Loom::ObjectName& sliderName, float distance) {
        // Child 0 of the slider is its thumb.
        const auto& slider = shape<Slider>(sliderName);
        // At the end of the track the thumb's very centre lies outside the slider.
        const Ogre::Vector2 thumb = slider.getChildShape(0)->getTransformedCenter() -
                                    Ogre::Vector2(slider.getSliderPosition() > 0.5f ? 2 : 0, 0);
        moveMouse(thumb);
        press();
        // With a distance of 0.25 and a slider 200 pixels wide, the thumb is pulled 50 pixels to
        // the right; a negative distance pulls it left. With 0 the hand grabs and lets go without
        // moving along the track.
        moveMouse(thumb.x + distance * static_cast<float>(slider.getRectangle().absWidth()), thumb.y + 1);
        release();
        frame();
    }

    std::string settingsFile() const { return userFolder.read("settings-user.ini"); }
    static Loom::SoundManagerOAL& sound() { return Loom::SoundManagerOAL::getInstance(); }
};

TEST_F(MenuOptionsTest, TheSheetShowsTheStoredSettings) {
    openOptions("master_volume = 0.7\nspeech_volume = 0.9\nmusic_volume = 0.5\neffect_volume = 0\n"
                "subtitles_enabled = false\n");

    EXPECT_EQ(textOf("option_volume_master_value1"), "70 %");
    EXPECT_EQ(textOf("option_volume_speech_value1"), "90 %");
    EXPECT_EQ(textOf("option_volume_music_value1"), "50 %");
    EXPECT_EQ(textOf("option_volume_effects_value1"), "0 %");
    // The slider's position is the volume itself, from 0 to 1, and the text is the same value in
    // percent.
    EXPECT_FLOAT_EQ(shape<Slider>("sl_option_volume_speech").getSliderPosition(), 0.9f);
    EXPECT_EQ(textOf("option_subtitles_value1"), "Off");
    EXPECT_FALSE(shape<Checkbox>("cb_option_subtitles").getChecked());
    // No window mode is stored here, so this is the default. The row says "On" for a window, which
    // makes it the opposite of the "fullscreen" setting.
    EXPECT_EQ(textOf("option_windowmode_value1"), "On");
    EXPECT_TRUE(shape<Checkbox>("cb_option_window_mode").getChecked());
}

// Volumes start at 1, so the first click on a row wraps to 0 and the second adds a tenth. The two
// clicks land on the label and on the value, as both parts of the row have to react.
TEST_F(MenuOptionsTest, AClickRaisesAVolumeAtOnceAndWrapsItToSilence) {
    using Sound = Loom::SoundManagerOAL;
    const struct {
        std::string row;
        // A pointer to a getter of the sound manager, so that the volume is read where it takes
        // effect and not from the sheet.
        float (Sound::*volume)() const;
    } cases[] = {
        {"option_volume_master", &Sound::getMasterVolume},
        {"option_volume_speech", &Sound::getSpeechVolume},
        {"option_volume_music", &Sound::getMusicVolume},
        {"option_volume_effects", &Sound::getEffectVolume},
    };

    openOptions();
    for (const auto& c : cases) {
        EXPECT_EQ((sound().*c.volume)(), 1) << c.row;
        clickOn(c.row + "1");
        EXPECT_EQ((sound().*c.volume)(), 0) << c.row;
        clickOn(c.row + "_value1");
        EXPECT_FLOAT_EQ((sound().*c.volume)(), 0.1f) << c.row;
        EXPECT_EQ(textOf(c.row + "_value1"), "10 %");
    }

    escape();
    EXPECT_EQ(rootSheet(), "sheet_menu_start");
    // The settings are in the file once Escape has left the sheet. The effects row comes last in
    // the table and was left at 0.1.
    EXPECT_THAT(settingsFile(), HasSubstr("effect_volume = 0.1\n"));
}

// A click adds a tenth to the value as it is and doesn't round it first: 75 becomes 85 and then
// 95. The next step would pass 100, so it wraps to 0 and doesn't stop at full volume.
TEST_F(MenuOptionsTest, ADraggedVolumeStaysOffTheGrid) {
    openOptions("music_volume = 0.5\n");
    dragThumb("sl_option_volume_music", 0.25f);
    // The thumb moves by whole pixels, hence a tolerance of half a percent.
    EXPECT_NEAR(sound().getMusicVolume(), 0.75f, 0.005f);
    EXPECT_EQ(textOf("option_volume_music_value1"), "75 %");

    for (const char* shown : {"85 %", "95 %", "0 %"}) {
        clickOn("option_volume_music1");
        EXPECT_EQ(textOf("option_volume_music_value1"), shown);
    }
    EXPECT_EQ(shape<Slider>("sl_option_volume_music").getSliderPosition(), 0);
}

// The check box belongs to a row that takes clicks too. Were one click handled by both, the
// setting would flip twice and end where it began, so each target has to change it exactly once.
TEST_F(MenuOptionsTest, TheRowAndTheCheckBoxEachToggleOnce) {
    openOptions();
    bool enabled = game().getSubtitlesEnabled();
    for (const char* toggle : {"option_subtitles1", "cb_option_subtitles", "option_subtitles_value1"}) {
        clickOn(toggle);
        enabled = !enabled;
        EXPECT_EQ(game().getSubtitlesEnabled(), enabled) << toggle;
        EXPECT_EQ(shape<Checkbox>("cb_option_subtitles").getChecked(), enabled) << toggle;
        EXPECT_EQ(textOf("option_subtitles_value1"), enabled ? "On" : "Off") << toggle;
    }
}

TEST_F(MenuOptionsTest, ACommonAspectRatioIsNamed) {
    openStartMenu();
    // The ratio is matched with a small tolerance. 1366x768 is 1.7786, close enough to 16:9
    // (1.7778) to be named, while 1360x768 is 1.7708 and gets no name.
    for (const std::string shown : {"1920x1080 (16:9)", "1366x768 (16:9)", "1360x768", "1680x1050 (16:10)",
                                    "1024x768 (4:3)", "1280x1024 (5:4)"}) {
        // Cuts the name off and leaves the size. "1360x768" has no blank, so find returns npos and
        // substr keeps the whole string.
        app().getSettingsManager().set("window_size", shown.substr(0, shown.find(' ')), Loom::Apply::Later);
        choose("start_options");
        EXPECT_EQ(textOf("option_resolution_value1"), shown);
        escape();
    }
}

// From 1000x700 the next smaller entry is 800x600. That is the end of the list, so the next click
// wraps to the largest size, 1280x960, and the one after goes down to 1280x800.
TEST_F(MenuOptionsTest, TheResolutionRowWalksDownTheListFromASizeThatIsNotInIt) {
    openOptions("window_size = 1000x700\n");
    for (const char* shown : {"800x600 (4:3)", "1280x960 (4:3)", "1280x800 (16:10)"}) {
        clickOn("option_resolution1");
        EXPECT_EQ(textOf("option_resolution_value1"), shown);
    }
}

TEST_F(MenuOptionsTest, TheResolutionSliderStandsAtTheSizeThatIsShown) {
    openOptions();
    const auto& slider = shape<Slider>("sl_option_resolution");
    escape();
    // A changed resolution would have led to the restart notice instead of the start menu.
    EXPECT_EQ(rootSheet(), "sheet_menu_start") << "placing the thumb counted as a choice";
    choose("start_options");

    const std::vector<std::string> sizes = app().getSupportedResolutions();
    // The sizes run from small to large and the window starts at the last one, so the loop counts
    // down along with the clicks. The index is tested before it is lowered, which lets the body
    // see 0 without the unsigned value running below it.
    for (std::size_t index = sizes.size(); index-- > 0; clickOn("option_resolution1")) {
        EXPECT_EQ(slider.getCurrentValueInt(), static_cast<int>(index));
        // Grabbing the thumb and letting go has to leave the size alone.
        dragThumb("sl_option_resolution", 0);
        EXPECT_THAT(textOf("option_resolution_value1"), testing::StartsWith(sizes[index]));
    }
}

TEST_F(MenuOptionsTest, ANewResolutionWaitsForTheNextStart) {
    openOptions();
    // The thumb starts at the right end, at 1280x960, and comes to rest at about 0.4 of the track.
    dragThumb("sl_option_resolution", -0.6f);
    EXPECT_EQ(textOf("option_resolution_value1"), "1024x768 (4:3)");

    choose("button_save_options1");
    ASSERT_EQ(rootSheet(), "sheet_menu_restartinfo");
    choose("button_ok_restartinfo1");
    EXPECT_EQ(rootSheet(), "sheet_menu_start");
    // Saving and confirming leave the running window at its old size.
    EXPECT_EQ(app().getWindowSize(), (Loom::Rect2D{1280, 960}));

    stop();
    openStartMenu();
    EXPECT_EQ(app().getWindowSize(), (Loom::Rect2D{1024, 768}));
}

TEST_F(MenuOptionsTest, WithOneResolutionTheSliderStaysPut) {
    // A desktop this small leaves one size in the list, so the slider has no way to go. The drag
    // must not count as a choice either, or Escape would end at the restart notice.
    options.headlessDesktopSize = {800, 600};
    openOptions();
    dragThumb("sl_option_resolution", 0.6f);
    EXPECT_EQ(shape<Slider>("sl_option_resolution").getSliderPosition(), 0);
    escape();
    EXPECT_EQ(rootSheet(), "sheet_menu_start");
}

// The same setting is changed first by the check box and then by the row. Both are saved, but
// after the check box the way back leads straight to the in-game menu. The row raises the notice
// although it returns the setting to what the window is running with.
TEST_F(MenuOptionsTest, OnlyTheWindowModeRowRaisesTheRestartNotice) {
    startInPlay();
    openInGameMenu();

    choose("ingame_options");
    clickOn("cb_option_window_mode");
    choose("options_back");
    EXPECT_EQ(rootSheet(), "sheet_menu_ingame");
    EXPECT_THAT(settingsFile(), HasSubstr("fullscreen = true\n"));
    EXPECT_FALSE(app().isFullscreen());

    choose("ingame_options");
    EXPECT_EQ(textOf("option_windowmode_value1"), "Off");
    clickOn("option_windowmode1");
    escape();
    EXPECT_THAT(settingsFile(), HasSubstr("fullscreen = false\n"));
    escape();
    // The notice still stands after a second Escape; its button leads back.
    ASSERT_EQ(rootSheet(), "sheet_menu_restartinfo");
    choose("button_ok_restartinfo1");
    EXPECT_EQ(rootSheet(), "sheet_menu_ingame");
}

using MenuProfilesTest = MenuOptionsTest;

// Profiles count from 0 in the settings and from 1 on the screen, so profile 2 is "Profile 3". It
// is the one with a saved game, and therefore the one without "(new)" and with a fully opaque
// Continue button.
TEST_F(MenuProfilesTest, EachProfileHasItsOwnGame) {
    constexpr int kProfileInUse = 2;
    options.settings["active_userprofile"] = std::to_string(kProfileInUse);
    leaveAutosave();
    // Taken out again, so that the restart at the end shows the profile chosen in the menu and not
    // one given by the test.
    options.settings.erase("active_userprofile");
    openStartMenu();

    // The saved profile comes between new ones, so Continue has to appear and disappear again. The
    // last choice, 3, is what the restart must find.
    for (const int profile : {1, 2, 0, 3}) {
        const std::string number = std::to_string(profile + 1);
        const std::string button = "game_player" + number + "_userprofile";
        choose("start_change_profile");
        EXPECT_EQ(textOf(button), "Profile " + number + (profile == kProfileInUse ? "" : " (new)"));

        choose(button);
        EXPECT_EQ(game().getActiveUserProfile(), profile);
        EXPECT_THAT(settingsFile(), HasSubstr("active_userprofile = " + std::to_string(profile) + "\n"));
        EXPECT_EQ(textOf("start_active_profile"), "Playing as profile " + number);
        EXPECT_EQ(shape("start_continue").getAlpha() == 1, profile == kProfileInUse) << profile;
    }

    stop();
    openStartMenu();
    choose("start_change_profile");
    EXPECT_EQ(textOf("profiles_active_profile"), "Playing as profile 4");
}

TEST_F(MenuProfilesTest, EscapeWritesNothing) {
    openStartMenu();
    const std::string before = settingsFile();
    choose("start_change_profile");
    escape();
    EXPECT_EQ(settingsFile(), before);
}

TEST_F(MenuProfilesTest, AGameSavedInThisRunCountsToo) {
    startInPlay();
    openInGameMenu();
    choose("ingame_exit");
    choose("quit_confirmation_yes");
    // choose has waited once already; the start menu that follows the game needs a wait of its own
    // before it takes clicks.
    settle();
    choose("start_change_profile");
    // No "(new)": the game saved on quitting is noticed without a restart of the program.
    EXPECT_EQ(textOf("game_player1_userprofile"), "Profile 1");
}

} // namespace
