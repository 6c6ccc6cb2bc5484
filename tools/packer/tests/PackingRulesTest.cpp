/*
 * Each test writes a small CMake project into a temporary folder, runs cmake, ninja and the packer
 * on it through the shell, and judges the result by exit status, printed text and files built.
 * Every command goes through run(), which replaces the output file, so the helpers that search the
 * output see the last command alone. The tests change sources between builds to see what is packed
 * again, build twice to compare bytes, and plant faults to see them reported.
 */
#include "support/TempFolder.h"

#include <gmock/gmock.h>

#include <regex>

namespace {

namespace fs = std::filesystem;

using testing::ElementsAre;
using testing::HasSubstr;

/// Builds a tiny game with the real rules and the real packer.
class PackingRulesTest : public testing::Test {
protected:
    using Names = std::vector<std::string>;

    // CMakeLists.txt goes to the root of the folder and the game's sources under tiny/, the
    // directory named to add_media. The project enables no language, so configuring needs no
    // compiler, and PACKER arrives from the command line in build().
    PackingRulesTest() {
        folder.write("CMakeLists.txt", R"(
            cmake_minimum_required(VERSION 3.25)
            project(Tiny NONE)
            include(Media)
            include(ReleaseLayout)
            add_executable(packer IMPORTED)
            set_target_properties(packer PROPERTIES IMPORTED_LOCATION "${PACKER}")
            add_custom_target(game ALL)
            add_media(loose tiny)
            add_release_layout(packed loose))");
        write("media/levels.xml", R"(<Levels><Level name="wood"/><Level name="hut"/></Levels>)");
        write("media/levels/hut/hut.lua", "hut = {}");
        write("media/levels/wood/textures/oak.png", "oak");
        write("media/localized/english/Interface.strings.xml", "<StringTable/>");
        write("media/localized/welsh/Interface.strings.xml", "<StringTable/>");
        write("media/shared/rain.ogg.lavfi", "sine=d=0.1");
        write("media/shared/end.cutscene.xml", R"(<Cutscene name="the_end"/>)");
        write("media/shared/close_cameras.description.xml", R"(<GameObject name="close"/>)");
        write(kWoodObjects,
              R"(<Level><GameObject name="oak"><Component factory="GUIFrame"/></GameObject></Level>)");
    }

    // The first test overwrites this source to set off a repack of wood.level.bin and of wood.dat,
    // which holds it.
    static constexpr const char* kWoodObjects = "media-src/levels/wood/descriptions/wood.objects.level.xml";

    void write(const std::string& source, std::string_view contents) const {
        folder.write("tiny/" + source, contents);
    }

    /// What the commands print is in output().
    bool run(const std::string& commands) const {
        // The braces gather the output of all the commands into one file. It is opened after the
        // first cd, so it lands in the folder even if the commands change directory themselves.
        // The folder's path and the commands must not break the shell's quoting.
        const std::string script =
            "cd '" + folder.path().string() + "' && { " + commands + "; } >output 2>&1";
        return std::system(script.c_str()) == 0;
    }
    std::string output() const { return folder.read("output"); }

    // The tree is named relative to the folder, which is also cmake's source directory, as run()
    // starts there. Every call configures again before ninja, and ninja is not started if that
    // fails, so a fault may be reported by either step.
    bool build(const std::string& into = "build") const {
        // The packer is expected beside the running test program, whose path comes from the /proc
        // link, so this works on Linux only.
        const std::string packer = fs::read_symlink("/proc/self/exe").replace_filename("packer");
        return run("cmake -G Ninja -B " + into + " '-DCMAKE_MODULE_PATH=" CMAKE_MODULES_DIR "' '-DPACKER=" +
                   packer + "' && ninja -j2 -C " + into);
    }

    /// The first group of each match in the output, sorted.
    Names findInOutput(const char* pattern) const {
        // The iterators refer to the text and the expression without owning them, so both need to
        // be named variables that outlive the search.
        const std::string text = output();
        const std::regex expression(pattern);
        // A dot does not match a line break, so "Packing (.*)" yields one name per line: "Packing
        // hut.dat" gives "hut.dat".
        Names found(std::sregex_token_iterator(text.begin(), text.end(), expression, 1), {});
        // Ninja runs two jobs at once and their order can vary; sorting lets the tests list names
        // in a fixed order.
        std::ranges::sort(found);
        return found;
    }

    // Builds the default tree and returns what that build packed, which is empty when all was up
    // to date. A failed build is reported but does not end the test.
    Names repack() const {
        EXPECT_TRUE(build()) << output();
        return findInOutput("Packing (.*)");
    }

    // The path is relative to the media directory of the default tree, so repack() or build() has
    // to come first. It replaces the build's output.
    Names listArchive(const std::string& archive) const {
        EXPECT_TRUE(run("cmake -E tar tf build/game/media/" + archive)) << output();
        return findInOutput("(.+)");
    }

    TempFolder folder;
};

TEST_F(PackingRulesTest, OnlyWhatChangedIsPackedAgainAndNothingOutlivesItsSource) {
    EXPECT_THAT(repack(),
                testing::IsSupersetOf({"close_cameras.bin", "english.dat", "welsh.dat", "hut.dat"}));
    // The cutscene and the object description also lie in shared, yet they must stay out of its
    // archive; the .lavfi source appears as the sound made from it.
    EXPECT_THAT(listArchive("shared.dat"), ElementsAre("rain.ogg"));
    EXPECT_THAT(folder.read("build/game/media/cutscenes.bin"), HasSubstr("the_end"));
    EXPECT_THAT(repack(), ElementsAre());

    write(kWoodObjects, "<Level/>");
    EXPECT_THAT(repack(), ElementsAre("wood.dat", "wood.level.bin"));

    // None of these leaves a source that is newer than what was packed.
    ASSERT_TRUE(run("cd tiny/media && mv levels/wood/textures/oak.png levels/wood/textures/elm.png && "
                    "rm -r levels/hut localized/welsh shared/end.cutscene.xml"));
    // The rename must repack wood.dat though no file in it is newer, and the lost cutscene must
    // rebuild cutscenes.bin. wood.level.bin is not packed again, since its source is untouched.
    EXPECT_THAT(repack(), ElementsAre("cutscenes.bin", "wood.dat"));
    EXPECT_THAT(listArchive("levels/wood.dat"), ElementsAre("elm.png", "wood.level.bin"));
    EXPECT_THAT(folder.read("build/game/media/cutscenes.bin"), Not(HasSubstr("the_end")));
    // levels.xml still lists hut at this point, and the build must succeed all the same.
    for (const char* gone : {"levels/hut.dat", "levels/hut/hut.lua", "welsh.dat"})
        EXPECT_FALSE(fs::exists(folder.path() / "build/game/media" / gone)) << gone;
}

TEST_F(PackingRulesTest, AnotherBuildGivesTheSameBytes) {
    ASSERT_TRUE(build()) << output();
    ASSERT_TRUE(run("sleep 2")); // a zip's clock ticks every two seconds
    ASSERT_TRUE(build("elsewhere")) << output();
    // diff exits with zero only if both trees hold the same files with the same bytes, so a build
    // time stored in an archive would show up here.
    EXPECT_TRUE(run("diff -r build/game elsewhere/game")) << output();
}

TEST_F(PackingRulesTest, AFaultInASourceFailsEveryBuildAndSaysWhere) {
    // Sources are relative to tiny/. Each must be a file the constructor does not write, because
    // the loop deletes it afterwards.
    const struct {
        const char* source;
        const char* contents;
        // Only a part of the output has to match. The twin cutscene clashes with the name already
        // used by end.cutscene.xml.
        const char* message;
    } cases[] = {
        {"media-src/levels/hut/descriptions/hut.lights.level.xml",
         "<Level>\n<GameObject name='lamp'><Component factory='Lamb'/></GameObject></Level>",
         "tiny/media-src/levels/hut/descriptions/hut.lights.level.xml:2: no component factory named 'Lamb'"},
        // Any Lua file, named by its source
        {"media/levels/wood/wood.lua", "\nwood = = 1",
         "tiny/media/levels/wood/wood.lua:2: unexpected symbol"},
        {"media/shared/dials.lua", "dials = {}\nfunction dials.turn(\n", "tiny/media/shared/dials.lua:3:"},
        // An image set is read as the game reads it
        {"media/shared/textures/leaves.imageset",
         "<Imageset Imagefile='leaves.png' HorzTextureRes='64' VertTextureRes='64'>\n"
         "<Image Name='oak' XPos='0' YPos='0' Height='8'/>\n</Imageset>",
         "tiny/media/shared/textures/leaves.imageset:2:"},
        {"media/shared/textures/leaves.imageset", "<Imageset>\n<Image Name='oak/>\n</Imageset>",
         "tiny/media/shared/textures/leaves.imageset:2: the value of 'Name' has no closing quote"},
        {"media/shared/side.quest_manager.xml", "<QuestManager>\n<Quest/></QuestManager>",
         "tiny/media/shared/side.quest_manager.xml:2:"},
        {"media/shared/twin.cutscene.xml", R"(<Cutscene name="the_end"/>)", "'the_end' is taken"},
        {"media/shared/textures/oak.png", "", "media/shared/textures/oak.png"},
        // XML that is not well-formed is named by its source, at the line of the mistake
        {"media/localized/english/Menu.strings.xml",
         "<StringTable>\n<String id='A' text='a/>\n<String id='B' text='b'/>\n</StringTable>",
         "tiny/media/localized/english/Menu.strings.xml:2: the value of 'text' has no closing quote"},
        {"media-src/levels/hut/descriptions/hut.objects.level.xml",
         "<Level>\n<GameObject name=lamp'/></Level>",
         "tiny/media-src/levels/hut/descriptions/hut.objects.level.xml:2: the value of 'name' has no opening "
         "quote"},
    };
    // The sound game has to build first, or the failures below would prove nothing.
    ASSERT_TRUE(build()) << output();
    for (const auto& c : cases) {
        write(c.source, c.contents);
        // The second build runs only if the first failed, and must fail too: a fault may not count
        // as done after being reported once. The output checked next is then that of the second
        // build.
        EXPECT_FALSE(build() || build()) << c.source;
        EXPECT_THAT(output(), HasSubstr(c.message));
        fs::remove(folder.path() / "tiny" / c.source);
    }
    // With every planted file removed, the same tree must recover.
    EXPECT_TRUE(build()) << output();
}

} // namespace
