/*
 * Plays films over the whole screen through the script functions playMovie and stopMovie, and
 * checks the window and the shapes that they make and remove. The film is made in SetUp before the
 * game starts, and the helpers pass on whether the script ran without an error.
 */
#include "GameTest.h"
#include "support/OggFiles.h"

#include "Loom/GUIWindowManager.h"

namespace {

class MovieTest : public GameTest {
protected:
    void SetUp() override {
        gameFolder.write("media/shared/film.ogg", makeMovie("color=red:s=64x48:d=0.2"));
        startInPlay();
    }

    bool play(const std::string& name) {
        // The assert turns a wrong return value into a script error, so one result covers both.
        return lua("assert(MfdApp:playMovie('" + name + "', Vector4(0, 5, 0, 5), Vector4(0, 9, 0, 9)) == '" +
                   name + "')");
    }
    bool end(const std::string& name) { return lua("MfdApp:stopMovie('" + name + "')"); }

    static Loom::GUIWindowManager& windows() { return Loom::GUIWindowManager::getInstance(); }
};

TEST_F(MovieTest, CoversTheScreenUntilItIsStopped) {
    const std::size_t shapeCount = shapes().getObjectCount();
    // The second round plays the film again without a stop between. One stop must then be enough
    // to bring the number of shapes back.
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(play("film.ogg"));
        // Longer than the film of 0.2 seconds: the last picture stays until the stop.
        step(0.3f);
        Wicker::GUI::Frame& movie = shape("VideoFrame/film.ogg");
        const auto corners = movie.transformRectangle(movie.getRectangle());
        EXPECT_TRUE(movie.getVisible());
        // The frame reaches one pixel beyond the 1280x960 scene on each side, so no edge shows
        // through.
        EXPECT_TRUE(corners[0].positionEquals({-1, -1}, 1.1f)) << corners[0];
        EXPECT_TRUE(corners[2].positionEquals({1281, 961}, 1.1f)) << corners[2];
    }

    EXPECT_TRUE(end("film.ogg"));
    EXPECT_FALSE(windows().has("film.ogg"));
    EXPECT_EQ(shapes().getObjectCount(), shapeCount);
}

TEST_F(MovieTest, AMissingFileIsTheScriptsError) {
    EXPECT_FALSE(play("missing.ogg"));
    EXPECT_GE(LogWatch::takeErrors("Clip not found"), 1);
    // Takes the other errors that name the file; how many there are doesn't matter.
    LogWatch::takeErrors("missing.ogg");
    // Stopping a film that failed to play is no error.
    EXPECT_TRUE(end("missing.ogg"));
    EXPECT_FALSE(windows().has("missing.ogg"));
}

TEST_F(MovieTest, AWindowOfAnotherKindIsLeftAlone) {
    windows().create("film.ogg", "GUIImageElement")->hide();
    EXPECT_TRUE(play("film.ogg"));
    EXPECT_TRUE(end("film.ogg"));
    // One error comes from playing and one from stopping. Neither call may replace, show or remove
    // the window that already has the name.
    EXPECT_EQ(LogWatch::takeErrors("'film.ogg' is no video element"), 2);
    ASSERT_TRUE(windows().has("film.ogg"));
    EXPECT_FALSE(windows().getByName("film.ogg")->isVisible());
}

} // namespace
