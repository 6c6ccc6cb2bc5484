/*
 * Holds conversations on screen and checks the answers, their colours and the pictures behind
 * them. A test writes a conversation, starts the game and lets talk begin it through the script.
 * Each answer's script then stores its number in the quest variable "skips", which answerGiven
 * reads back. The state of the screen is boiled down to short strings, one mark per answer and one
 * name per picture, so that a whole row of a table can be compared at once.
 */
#include "GameTest.h"

#include "screens/MultiChoicePresenter.h"

#include "Wicker/ImageSetManager.h"

#include <variant>

namespace {

using Loom::KeyCode;
using Loom::PadButton;

constexpr const char* kBackground = "conv_bg_img";
// The value that talk puts into "skips" beforehand; it remains if no answer is chosen.
constexpr int kNone = -1;
const Ogre::ColourValue kHighlight(0.67f, 0.38f, 0.3f);

class MultiChoicePresenterTest : public GameTest {
protected:
    /// Starts the game and, in it, the conversation "talk" of one block.
    void startTalk(const std::string& block) {
        // Written before the start, so that the game finds the conversation.
        gameFolder.write("media/shared/talk.conversation.xml",
                         "<Conversation name='talk'><Speaker name='hero'/><Block>" + block +
                             "</Block></Conversation>");
        startInPlay();
        for (const char* name : {"ann.png", "bob_foreground.png", "ann_portrait.png", "yard.png"})
            writeImage(name, 8, 8, Ogre::ColourValue::Red);
        talk();
    }

    void talk() {
        // Resets the answer as well, so one from an earlier conversation can't be taken for a new
        // one.
        ASSERT_TRUE(lua("Quests.Story.skips = -1; startConversation('talk')"));
        frame();
    }

    /// Each answer notes its number, and ends the conversation.
    void startQuestion(int answerCount = 3) {
        std::string block;
        for (int i = 0; i < answerCount; ++i)
            block += "<Choice speaker='hero' text='ID_BELL' seconds='0.1' script='Quests.Story.skips = " +
                     std::to_string(i) + "'/>";
        startTalk(block);
    }

    int answerGiven() {
        // Outlasts the 0.1 seconds that a chosen answer is given.
        step(0.2f);
        return quest().getCustomIntVariable("skips");
    }

    void nextLine() {
        key(KeyCode::Space);
        frame();
    }

    static std::string line(int index) { return "TextFrame/talk/multichoice_" + std::to_string(index); }
    static const Ogre::ColourValue& colourOf(int index) {
        return shape<Wicker::GUI::TextFrame>(line(index)).getTextColor();
    }

    /// A star for each line that is highlighted, and a dot for any other.
    static std::string highlights() {
        std::string marks;
        // Stops at the first line that doesn't exist, so the result is empty once the answers are
        // gone.
        for (int i = 0; shapes().has(line(i)); ++i)
            marks += colourOf(i) == kHighlight ? '*' : '.';
        return marks;
    }

    /// Of the background, the two figures and the two portraits, with a dash for none.
    static std::string pictures() {
        std::string names;
        for (const char* name : {kBackground, "left_speaker_img", "right_speaker_img",
                                 "left_speaker_img_small", "right_speaker_img_small"})
            names += (shape(name).getVisible() && !pictureOf(name).empty() ? pictureOf(name) : "-") + " ";
        return names.substr(0, names.size() - 1);
    }

    static bool isLoaded(const char* picture) {
        return Wicker::GUI::ImageSetManager::getInstance().getByName(picture)->isLoaded();
    }
};

TEST_F(MultiChoicePresenterTest, AClickChoosesAnAnswerAndTakesThemAllAway) {
    const std::string strip = "ImageFrame/conversation_border";
    startQuestion();
    EXPECT_EQ(textOf(line(0)), "Bell");
    // The third line is centred at 0.89 of the height, about 854 of 960 pixels.
    EXPECT_NEAR(centreOf(line(2)).y, 0.89f * 960, 1);
    EXPECT_EQ(pictureOf(strip), "conversation_border.dds");

    hover(line(0));
    EXPECT_EQ(highlights(), "*..");
    hover(line(1));
    EXPECT_EQ(highlights(), ".*.");
    click();
    EXPECT_EQ(highlights(), "");
    EXPECT_FALSE(shapes().has(strip));
    EXPECT_EQ(answerGiven(), 1);
    EXPECT_EQ(topState(), "HiddenObjectGameState");

    // A click that reaches the key takes it out of the level. It would still be there if the
    // fading screen caught the click.
    clickOn("key");
    EXPECT_FALSE(level().has("key")) << "the screen that fades out takes no clicks";
}

TEST_F(MultiChoicePresenterTest, KeysAndPadMoveRoundTheAnswersAndChoose) {
    using Input = std::variant<KeyCode, PadButton>;
    const auto give = [&](const Input& input) {
        if (const KeyCode* code = std::get_if<KeyCode>(&input))
            key(*code);
        else
            pad(std::get<PadButton>(input));
    };
    // With no answer current, Down begins at the first and Up at the last. S, D, Right, Down, Down
    // thus goes 0, 1, 2, round to 0, and 1. W, A, Left, Up goes 2, 1, 0, 2, and Q changes nothing.
    // In the first pad row three presses make two steps, so one of them doesn't move. In the last
    // row nothing is current, so there is nothing to confirm and no answer is given.
    const struct {
        std::vector<Input> moves;
        const char* highlights;
        Input confirmation;
        int answer;
    } rows[] = {
        {{KeyCode::Down}, "*..", KeyCode::Return, 0},
        {{KeyCode::Up}, "..*", KeyCode::Space, 2},
        {{KeyCode::S, KeyCode::D, KeyCode::Right, KeyCode::Down, KeyCode::Down}, ".*.", KeyCode::Return, 1},
        {{KeyCode::W, KeyCode::A, KeyCode::Left, KeyCode::Up, KeyCode::Q}, "..*", KeyCode::Return, 2},
        {{PadButton::Down, PadButton::RightShoulder, PadButton::Right}, ".*.", PadButton::A, 1},
        {{PadButton::Up, PadButton::LeftShoulder, PadButton::Up, PadButton::Left}, "*..", PadButton::X, 0},
        {{KeyCode::Space, PadButton::A}, "...", KeyCode::Return, kNone},
    };

    startQuestion();
    for (const auto& row : rows) {
        SCOPED_TRACE(&row - rows);
        std::ranges::for_each(row.moves, give);
        EXPECT_EQ(highlights(), row.highlights);
        give(row.confirmation);
        EXPECT_EQ(answerGiven(), row.answer);
        // Begins the conversation anew, so that no row starts from the answer of the one before.
        talk();
    }
}

TEST_F(MultiChoicePresenterTest, TheAnswerThatTheMouseLeftStaysCurrent) {
    startQuestion();
    key(KeyCode::Down);
    hover(line(2));
    EXPECT_EQ(highlights(), "..*");
    hover("gate");
    // The highlight goes with the mouse, but the answer remains current and Return still chooses
    // it.
    EXPECT_EQ(highlights(), "...");
    key(KeyCode::Return);
    EXPECT_EQ(answerGiven(), 2);
}

TEST_F(MultiChoicePresenterTest, AnswersCanRestInTheirSpeakersColour) {
    startQuestion();
    Mfd::MultiChoicePresenter::getInstance().setUseSpeakerColours(true);
    key(KeyCode::Down);
    key(KeyCode::Down);
    // Answer 0 was current and has been left, so it now rests in the speaker's colour. Answer 2
    // was not reached and still has the white that it was made with.
    EXPECT_EQ(colourOf(0), Ogre::ColourValue(0.9f, 0.9f, 1));
    EXPECT_EQ(colourOf(2), Ogre::ColourValue::White);
}

TEST_F(MultiChoicePresenterTest, OnlyNineAnswersAreOffered) {
    startQuestion(11);
    // Up goes to the last answer, which is the ninth although eleven were written.
    key(KeyCode::Up);
    EXPECT_EQ(highlights(), "........*");
    EXPECT_EQ(LogWatch::count("only the first 9 are offered"), 1);
}

TEST_F(MultiChoicePresenterTest, EachLineChangesThePicturesThatItNames) {
    // The rows build on one another, as a line keeps what it doesn't name. ".png" is added where
    // it is missing, and a "_portrait" goes to the small place and clears the figure on its side.
    // In the fourth row the portrait on the right also removes the one on the left, and a missing
    // background leaves the old one. "0x0" brings back the default background, but takes a speaker
    // away.
    const struct {
        const char* attributes;
        const char* pictures;
    } lines[] = {
        {"left='ann' right='bob_foreground.png' background='yard'",
         "yard.png ann.png bob_foreground.png - -"},
        {"left='ann_portrait'", "yard.png - bob_foreground.png ann_portrait.png -"},
        {"", "yard.png - bob_foreground.png ann_portrait.png -"},
        {"right='ann_portrait' background='missing'", "yard.png - - - ann_portrait.png"},
        {"left='ann' right='ann' background='0x0'", "dialog_layer.png ann.png ann.png - -"},
        {"left='0x0' right='missing'", "dialog_layer.png - - - -"},
    };
    std::string block;
    for (const auto& row : lines)
        block += std::string("<Line text='ID_BELL' ") + row.attributes + "/>";

    startTalk(block);
    EXPECT_LT(shape("right_speaker_img").getDepth(), shape("left_speaker_img").getDepth());
    for (const auto& row : lines) {
        EXPECT_EQ(pictures(), row.pictures) << row.attributes;
        nextLine();
    }
    // A picture that is no longer shown is unloaded as well.
    EXPECT_FALSE(isLoaded("yard.png"));
}

TEST_F(MultiChoicePresenterTest, ThePicturesStayUntilTheScreenHasFadedOut) {
    startTalk("<Line text='ID_BELL' left='ann' background='yard'/>");
    EXPECT_LT(shape(kBackground).getAlpha(), 0.1f);
    step(0.5f);
    nextLine();
    step(0.4f);
    // At 0.4 seconds the screen is still fading, so the pictures have to be there.
    EXPECT_EQ(pictures(), "yard.png ann.png - - -");

    talk();
    // Goes past the moment at which the first fade would have ended and cleared the pictures.
    step(0.6f);
    EXPECT_EQ(pictures(), "yard.png ann.png - - -")
        << "a fade that was cut short takes nothing from the next";
    EXPECT_EQ(shape(kBackground).getAlpha(), 1);

    nextLine();
    step(0.6f);
    EXPECT_EQ(pictures(), "- - - - -");
    // After an undisturbed fade the pictures are cleared and their images unloaded.
    EXPECT_FALSE(isLoaded("ann.png"));
}

TEST_F(MultiChoicePresenterTest, TheOpeningPictureIsThereAtOnceAlsoAfterAnEarlierConversation) {
    startTalk("<Line text='ID_BELL'/>");
    nextLine();
    // Asked for while the earlier conversation is still fading out; the end of that fade must not
    // take the opening picture away.
    ASSERT_TRUE(lua("MfdApp:showInitialBackgroundImage()"));
    step(0.6f);
    talk();
    EXPECT_EQ(pictures(), "intro_cut_1.png - - - -");
    EXPECT_EQ(shape(kBackground).getAlpha(), 1);

    nextLine();
    talk();
    EXPECT_LT(shape(kBackground).getAlpha(), 0.1f) << "the next one fades in again";
}

TEST_F(MultiChoicePresenterTest, ADamagedScreenCostsOnlyThePictures) {
    const struct {
        const char* layout;
        const char* error;
    } cases[] = {
        {"<Shape", "conv_frame.gui_shape.xml:1:"},
        {"<Shape name='conv_bg_img' factory='Frame'>\n<ChildList><Shape name='sheet' factory='Frame'/>"
         "</ChildList></Shape>",
         "conv_frame.gui_shape.xml:2:"},
    };
    for (const auto& c : cases) {
        // Done before startTalk, which starts the game that reads the layout.
        replaceGameFile("media/shared/textures/interface/conv_frame.gui_shape.xml", c.layout);
        startTalk("<Line text='ID_BELL' left='ann' background='yard' seconds='0.5'/>"
                  "<Choice speaker='hero' text='ID_BELL' seconds='0.1' script='Quests.Story.skips = 7'/>");
        EXPECT_EQ(LogWatch::takeErrors(c.error), 1) << c.layout;
        // The line lasts 0.5 seconds and moves on by itself to the answer.
        step(0.6f);
        key(KeyCode::Down);
        key(KeyCode::Return);
        // The conversation has to run to its end and give its answer without any screen for the
        // pictures.
        EXPECT_EQ(answerGiven(), 7) << c.layout;
        step(1);
        EXPECT_EQ(topState(), "HiddenObjectGameState") << c.layout;
        EXPECT_FALSE(shapes().has(kBackground)) << c.layout;
        stop();
    }
}

} // namespace
