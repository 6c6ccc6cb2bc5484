/*
 * Follows settings from where they are set, through the manager, to the property or application
 * state they control, and on through the user's file into the next start. The second engine made
 * by create() and start() reads what the first one wrote.
 */
#include "support/EngineTest.h"

#include "Loom/PropertyTable.h"
#include "Loom/SettingsManager.h"

#include <gmock/gmock.h>

namespace Loom {
namespace {

using testing::HasSubstr;
using testing::Not;

constexpr const char* kFile = "settings-user.ini";

// Ties its Level property to the key 'radio' as it is constructed, so the tests build it after
// create() or start(), when a manager exists.
struct Radio : Object {
    Radio() {
        SettingsManager::getInstance().registerSetting(*this, "Level", "radio", SettingKind::Player, "dB");
    }

    void setLevel(float value) { level = value; }
    float getLevel() const { return level; }

    PropertyList getPropertyList() const override {
        static const PropertyTable table = {makeProperty("Level", &Radio::setLevel, &Radio::getLevel)};
        return table.appendTo({});
    }

    float level = 1;
};

class SettingsTest : public EngineTest {
protected:
    SettingsManager& settings() const { return app().getSettingsManager(); }
};

TEST_F(SettingsTest, ChangesApplyAtOnceOrLaterOrAtTheNextStart) {
    start();
    Radio radio;
    settings().set("radio", "0.5", Apply::Now);
    EXPECT_EQ(radio.level, 0.5f);

    settings().set("radio", "0.7", Apply::Later);
    settings().set("window_size", "800x600", Apply::Later);
    settings().set("fullscreen", "true", Apply::Now);
    EXPECT_EQ(radio.level, 0.5f);
    settings().applyAll();
    EXPECT_EQ(radio.level, 0.7f);
    // The manager already returns the new size while the window keeps its old one until the next
    // start; Apply::Now does not hurry fullscreen either.
    EXPECT_EQ(settings().get("window_size"), "800x600");
    EXPECT_EQ(app().getWindowSize().width, 1280u);
    EXPECT_FALSE(app().isFullscreen());
    EXPECT_TRUE(settings().writeSettingsToFile(kFile));

    create();
    // Held in an optional so that it can go while the manager lives on, taking its key with it.
    std::optional<Radio> nextRadio(std::in_place);
    start();
    EXPECT_EQ(nextRadio->level, 0.7f);
    EXPECT_EQ(app().getWindowSize().width, 800u);
    EXPECT_TRUE(app().isFullscreen());
    nextRadio.reset();
    EXPECT_THROW(settings().get("radio"), UnknownObjectException) << "its owner has gone";
}

TEST_F(SettingsTest, UnreadableLinesAreLoggedAndTakeTheirDefaults) {
    userFolder.write(kFile, "# mine\n\nwindow_size = wide\r\n\x01\xff\nlanguage = welsh\r\nfullscreen = 7up");
    start();

    for (const char* place : {"ini:3", "ini:4", "ini:6"})
        EXPECT_EQ(LogWatch::takeErrors(place), 1) << place;
    EXPECT_EQ(toString(app().getWindowSize()), "1280x960");
    EXPECT_EQ(app().getGameLanguageText(), "welsh");
    EXPECT_FALSE(app().isFullscreen());
}

TEST_F(SettingsTest, TheFileKeepsForeignKeysAndNeverGetsThisRunsOverrides) {
    userFolder.write(kFile, "window_size = 1024x768\nof_another_version = 3\n");
    options.settings = {{"window_size", "800x600"}, {"language", "welsh"}, {"radio", "0.25"}};
    create();
    Radio radio;
    start();
    EXPECT_EQ(app().getWindowSize().width, 800u);
    EXPECT_EQ(radio.level, 0.25f);

    // A value set during the run replaces the override and is written; the untouched overrides are
    // not.
    settings().set("radio", "0.5");
    settings().findSetting("fullscreen")->setEndUserEditable(false);
    settings().writeSettingsToFile(kFile);
    EXPECT_THAT(userFolder.read(kFile),
                AllOf(HasSubstr("window_size = 1024x768\n"), HasSubstr("of_another_version = 3\n"),
                      HasSubstr("radio = 0.5\n"), Not(HasSubstr("welsh")), Not(HasSubstr("fullscreen"))));
}

TEST_F(SettingsTest, AFileThatCannotBeWrittenIsReported) {
    start();
    // Writing a file below that name turns the name itself into a folder, which cannot be opened
    // for writing.
    userFolder.write(std::string(kFile) + "/in-the-way", "");
    EXPECT_FALSE(settings().writeSettingsToFile(kFile));
    EXPECT_EQ(LogWatch::takeErrors(kFile), 1);
}

} // namespace
} // namespace Loom
