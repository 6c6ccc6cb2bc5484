/*
 * Plays conversations and cutscenes from XML and from packed files, and checks that faulty ones
 * are refused with a useful message. Lua scripts in the test data call note(), and expectNotes()
 * compares and clears what was noted, which shows when and in which order scripts ran. Screen
 * takes the presenter's place and lets the Return key answer, while PlainWindow gives the text of
 * the current line. playGate() and playDawn() are complete runs that several tests share; both
 * need startStory() first and leave no game state behind.
 */
#include "StoredForm.h"

#include "Loom/ClockManager.h"
#include "Loom/ConversationManager.h"
#include "Loom/ConversationPresenter.h"
#include "Loom/CutsceneManager.h"
#include "Loom/GameStateManager.h"
#include "Loom/InputSystem.h"
#include "Loom/ScopedValue.h"
#include "Loom/ScriptInterpreter.h"
#include "Loom/Serializer.h"
#include "Loom/TalkComponent.h"
#include "PlainWindow.h"
#include "support/EngineTest.h"
#include "support/OggFiles.h"

#include <gmock/gmock.h>
#include <lua.hpp>

#include <limits>

using namespace Loom;
using testing::ElementsAre;

namespace {

// gate_02 is not named in the conversation. It is the id that a sentence without a text gets from
// the conversation's name and its own number, here the second.
constexpr const char* kStrings = R"(<StringTable name="Interface">
  <String id="ID_KEEPER" text="Keeper"/> <String id="ID_WHO" text="Who is there?"/>
  <String id="gate_02" text="Speak up."/> <String id="ID_WHY" text="Why ask?"/> <String id="ID_BYE" text="Bye."/>
</StringTable>)";

// The block 'ask' leads back to itself through its first answer, which can be chosen once. The
// second answer has no next block and so ends the conversation.
constexpr const char* kGate = R"xml(<Conversation name="gate" onFinished="note('end')">
  <Speaker name="keeper" title="ID_KEEPER" colour="1 0 0" right="keeper_portrait"/>
  <Block next="ask">
    <Line speaker="keeper" text="ID_WHO" seconds="1" background="night" script="note('who')"/>
    <Line/>
  </Block>
  <Block name="ask">
    <Choice text="ID_WHY" next="ask" once="true" script="note('why')"/>
    <Choice text="ID_BYE"/>
  </Block>
</Conversation>)xml";

// The calls are out of order on purpose. One without a time counts as 0, and calls at the same
// time keep their order in the file, so the notes read a, b, c.
constexpr const char* kDawn = R"xml(<Cutscene name="dawn" duration="3">
  <Call time="2" script="note('c')"/> <Call script="note('a')"/> <Call time="0" script="note('b')"/>
</Cutscene>)xml";

/// Stands where a game's presenter does. Return chooses the first answer, before the game state sees the key.
class Screen : public ConversationMultiChoicePresenter {
public:
    bool isShown = false;
    // Makes show() throw, as a presenter would that cannot open its screen.
    bool cannotShow = false;
    ConversationPictures pictures;
    std::vector<std::string> answers;

    void show() override {
        if (cannotShow)
            throw Exception("no screen");
        isShown = true;
    }
    void hide() override { isShown = false; }
    void showSpeakers(GUIWindow&) override {
        // A sentence that keeps the pictures leaves those of an earlier one in place.
        if (!getCurrentElement()->keepsPictures())
            pictures = getCurrentElement()->pictures;
    }
    void presentChoices() override {
        for (const ConversationSentence* answer : getCurrentBlock()->getMultiChoiceElements())
            answers.push_back(getLocalizedString(answer));
        // The subscription lasts as long as mKeys holds it, so keys choose nothing before answers
        // are offered or after clearChoices().
        mKeys = InputSystem::getInstance().subscribe(InputSystem::EventKeyPressed, this, &Screen::onKey, 10);
    }
    void clearChoices() override {
        answers.clear();
        mKeys.reset();
    }

private:
    // Returning false lets the key travel on, so the game state sees the same key press that chose
    // the answer. playGate() checks that this does not skip the answer's own line.
    bool onKey(const EventArgs& args) {
        if (args.as<KeyEventArgs>().getKey() == KeyCode::Return)
            _onMultiChoiceSelected(getCurrentBlock()->getMultiChoiceElements().front());
        return false;
    }

    ConnectionPtr mKeys;
};

class StoryTest : public EngineTest {
protected:
    // The strings must be there before the engine starts, and the window and presenter are set
    // before anything can play. The flag decides whether the managers read XML or packed files.
    void startStory(bool fromBinaryFiles = false) {
        writeResource("Interface.strings.xml", kStrings);
        start();
        PlainWindow::install();
        ConversationPresenter::setConversationMultiChoicePresenter(&screen);
        ConversationManager::getInstance().createAll(fromBinaryFiles);
        CutsceneManager::getInstance().createAll(fromBinaryFiles);
        run("notes = '' function note(word) notes = notes .. word .. ' ' end");
    }

    void run(const std::string& script) { EXPECT_TRUE(app().getScriptInterpreter()->executeString(script)); }
    /// What the scripts have noted since the last time.
    void expectNotes(const std::string& notes) { run("assert(notes == '" + notes + "', notes) notes = ''"); }

    static std::string line() { return PlainWindow::shownText(ConversationPresenter::kLineWindowName); }
    static ObjectName topState() { return GameStateManager::getInstance().getTopGameStateName(); }

    void playGate();
    void playDawn();

    Screen screen;

private:
    // Gives sentence 2 of the gate the id gate_02 rather than gate_2, for as long as the fixture
    // lives.
    ScopedValue<bool> mLeadingZero{Conversation::ms_SentenceIDLeadingZero, true};
};

void StoryTest::playGate() {
    run("startConversation('gate')");
    // The first line lasts one second, so at 0.9 s it is still up. Its script has not run either:
    // that happens when the line ends.
    step(0.9f);
    EXPECT_EQ(topState(), "Conversation");
    EXPECT_TRUE(screen.isShown);
    EXPECT_EQ(line(), "Keeper: Who is there?");
    EXPECT_EQ(
        app().getGUIWindowManager().find<PlainWindow>(ConversationPresenter::kLineWindowName)->textColour,
        Ogre::ColourValue::Red);
    expectNotes("");

    step(0.2f);
    EXPECT_EQ(line(), "Speak up.");
    // The second line names no pictures and no speaker, so portrait and background stay while the
    // text loses its "Keeper: ".
    EXPECT_EQ(screen.pictures, (ConversationPictures{"", "keeper_portrait", "night"}));
    expectNotes("who ");

    // The first click ends the line and brings up the answers. The second one meets the answers
    // and must do nothing, as must the ten seconds after it.
    click();
    frame();
    click();
    step(10);
    EXPECT_THAT(screen.answers, ElementsAre("Why ask?", "Bye.")) << "neither time nor a click chooses";
    EXPECT_EQ(line(), "Speak up.");

    key(KeyCode::Return);
    EXPECT_TRUE(screen.answers.empty());
    step(0.1f);
    EXPECT_EQ(line(), "Why ask?") << "the key that chose the answer does not skip it";
    // The chosen answer is spoken like any other line. Skipping it runs its script and returns to
    // the block, where the answer marked once is gone.
    key(KeyCode::Space);
    frame();
    expectNotes("why ");
    EXPECT_THAT(screen.answers, ElementsAre("Bye."));

    key(KeyCode::Return);
    // Long enough for the last answer to run out by itself, without a key or a click.
    step(3);
    expectNotes("end ");
    EXPECT_FALSE(screen.isShown);
    EXPECT_EQ(topState(), ObjectName::EMPTY);
    EXPECT_EQ(app().getGUIWindowManager().getObjectCount(), 0u);
    EXPECT_EQ(ConversationManager::getInstance().getLastConversationName(), "gate");
}

void StoryTest::playDawn() {
    run("startCutscene('dawn')");
    // The clock stands at 1.9 s, then at 2.9 s, then at 3.1 s: before the call at 2, after it but
    // before the end at 3, and past the end.
    step(1.9f);
    expectNotes("a b ");
    step(1);
    expectNotes("c ");
    EXPECT_EQ(topState(), "Cutscene");
    step(0.2f);
    EXPECT_EQ(topState(), ObjectName::EMPTY);
}

TEST_F(StoryTest, ConversationsAndCutscenesPlayFromXmlAndCanBePlayedAgain) {
    writeResource("gate.conversation.xml", kGate);
    writeResource("dawn.cutscene.xml", kDawn);
    startStory();
    // The second round would fail if anything were left over from the first, such as the mark on
    // the answer that can be chosen once.
    for (int i = 0; i < 2; ++i) {
        playGate();
        playDawn();
    }
    for (const char* text : {"Conversation 'gate' started", "Conversation 'gate' says gate_02",
                             "Conversation 'gate' offers ID_WHY ID_BYE", "Conversation 'gate' ended",
                             "Cutscene 'dawn' started", "Cutscene 'dawn' ended"})
        EXPECT_EQ(LogWatch::count(text), 2) << text;
}

TEST_F(StoryTest, TheyPlayAlikeFromThePackedFiles) {
    const TempFolder folder;
    const std::string packed = folder.path() / "packed";
    ASSERT_TRUE(ConversationManager::storeAsBinFile({folder.write("gate.xml", kGate)}, packed));
    writeResource("conversations.bin", folder.read("packed"));
    ASSERT_TRUE(CutsceneManager::storeAsBinFile({folder.write("dawn.xml", kDawn)}, packed));
    writeResource("cutscenes.bin", folder.read("packed"));

    // Two files with the same cutscene name make the packing fail, and the message names the
    // second of them. The good packed bytes were copied into the resources before this, so the run
    // below does not depend on what is in the packed file now.
    EXPECT_FALSE(CutsceneManager::storeAsBinFile(
        {folder.path() / "dawn.xml", folder.write("again.xml", kDawn)}, packed));
    EXPECT_EQ(LogWatch::takeErrors("again.xml: the name 'dawn' is taken"), 1);

    startStory(true);
    playGate();
    playDawn();
}

TEST_F(StoryTest, AMistakeIsReportedWithItsLineAndCostsOnlyItsFile) {
    const struct {
        const char* content;
        const char* error;
    } cases[] = {
        {"<Block next='nowhere'/>", "no block named 'nowhere'"},
        {"<Block><Choice next='nowhere'/></Block>", "no block named 'nowhere'"},
        {"<Block name='a'/><Block name='a'/>", "a second block named 'a'"},
        {"<Block><Line speaker='ghost'/></Block>", "no speaker named 'ghost'"},
        {"<Block><Line txet='ID'/></Block>", "<Line> has no attribute 'txet'"},
        {"<Block><Line seconds='long'/></Block>", "cannot read seconds"},
        {"<Block><Line position='2'/></Block>", "the position is 0 or 1"},
        {"<Block><Choice/><Line/></Block>", "<Line> does not belong here"},
    };
    // Finds the row's number from its address, so it needs a reference into the array itself; with
    // a copy of the row the subtraction would mean nothing.
    const auto fileName = [&](const auto& c) { return std::to_string(&c - cases) + ".conversation.xml"; };
    for (const auto& c : cases)
        writeResource(fileName(c),
                      std::string("<Conversation name='bad'>\n") + c.content + "</Conversation>");
    writeResource("gate.conversation.xml", kGate);
    startStory();

    for (const auto& c : cases)
        EXPECT_EQ(LogWatch::takeErrors(fileName(c) + ":2: " + c.error), 1) << c.content;
    // The good file loads although eight bad ones lie next to it.
    EXPECT_THAT(ConversationManager::getInstance().getNameList(), ElementsAre("gate"));

    run("assert(not startConversation('bad') and not startCutscene('bad'))");
    EXPECT_EQ(LogWatch::takeErrors("named 'bad'"), 2);
    EXPECT_EQ(topState(), ObjectName::EMPTY);
}

TEST_F(StoryTest, ACutsceneWithoutAnEndThatItsClockReachesIsRefused) {
    const struct {
        const char* content;
        const char* error;
    } cases[] = {
        {" duration='nan'>", ":1: cannot read duration from 'nan'"},
        {" duration='inf'>", ":1: cannot read duration from 'inf'"},
        {">\n<Call time='-inf'/>", ":2: cannot read time from '-inf'"},
        {">\n<Call time='nan'/>", ":2: cannot read time from 'nan'"},
        {" duration='1e30'>", ":1: cannot read duration from '1e30': it is no number of seconds up to a day"},
        {">\n<Call time='86401'/>", ":2: cannot read time from '86401'"},
    };
    const auto fileName = [&](const auto& c) { return std::to_string(&c - cases) + ".cutscene.xml"; };
    for (const auto& c : cases)
        writeResource(fileName(c), std::string("<Cutscene name='bad'") + c.content + "</Cutscene>");
    startStory();

    for (const auto& c : cases)
        EXPECT_EQ(LogWatch::takeErrors(fileName(c) + c.error), 1) << c.content;
    EXPECT_EQ(CutsceneManager::getInstance().getObjectCount(), 0u);
}

// The XML reader raises the duration to the last call and sorts the calls; stored ones are only checked.
TEST(CutsceneDescTest, StoredTimesThatCouldNeverEndAreRefused) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // A nan needs a check of its own, as every ordering comparison with it is false: asking
    // whether the call comes after the end would let it through.
    const struct {
        float duration;
        std::vector<float> times;
        const char* error;
    } cases[] = {
        {nan, {}, "the cutscene 'x' lasts no number of seconds up to a day"},
        {std::numeric_limits<float>::infinity(), {1}, "lasts no number of seconds"},
        {1e30f, {}, "lasts no number of seconds"},
        {1e30f, {1e29f}, "lasts no number of seconds"},
        {-1, {0}, "has a call at 0 s, after its end at -1 s"},
        {3, {1, 5}, "has a call at 5 s, after its end at 3 s"},
        {3, {nan}, "has a call at nan s"},
        {2, {2, 1}, "has its calls out of order"},
    };
    for (const auto& c : cases) {
        CutsceneDesc desc;
        desc.name = "x";
        desc.duration = c.duration;
        for (const float time : c.times)
            desc.calls.push_back({time, "note('a')"});
        // Storing is outside the expectation, so it must not throw: the description is refused
        // when it is read back.
        const std::string bytes = storedBytes(desc);

        EXPECT_THAT([&] { readStored<CutsceneDesc>(bytes); },
                    testing::ThrowsMessage<Exception>(testing::HasSubstr(c.error)))
            << c.error;
    }
}

TEST(CutsceneDescTest, TheLongestCutsceneEndsAtAThousandFramesASecond) {
    CutsceneDesc desc;
    desc.name = "x";
    // Near 86400 neighbouring floats lie 1/128 s apart, so adding 0.001 to a float clock would
    // round back to the same value and the cutscene would never end.
    desc.duration = 24 * 60 * 60;
    Cutscene cutscene(desc);
    // Jumps to the last second. 0.001f is slightly more than 0.001, so a thousand frames are
    // enough to cover the rest.
    cutscene.advance(desc.duration - 1);
    for (int frame = 0; frame < 1000 && !cutscene.isOver(); ++frame)
        cutscene.advance(0.001f);
    EXPECT_TRUE(cutscene.isOver()) << "stopped at " << cutscene.getTime() << " s";
}

TEST(ConversationDescTest, AStoredPositionIsRefusedAsInTheFile) {
    ConversationDesc desc;
    desc.name = "x";
    ConversationBlock& block = desc.blocks.emplace_back();
    // Both lists get their final size before pointers to their elements are taken; growing them
    // later could leave the pointers dangling.
    block.lines.resize(1);
    block.choices.resize(1);
    for (ConversationSentence* sentence : {&block.lines[0], &block.choices[0]}) {
        sentence->number = 2;
        sentence->position = 2;
        const std::string bytes = storedBytes(desc);
        // The bytes are already taken, so the position is put right here and the next round has a
        // single fault, in the choice instead of the line.
        sentence->position = 0;

        EXPECT_THAT([&] { readStored<ConversationDesc>(bytes); },
                    testing::ThrowsMessage<Exception>(
                        testing::HasSubstr("the conversation 'x', sentence 2: the position is 0 or 1")));
    }
}

TEST_F(StoryTest, AConversationThatCannotBeShownDoesNotBegin) {
    writeResource("gate.conversation.xml", kGate);
    startStory();
    screen.cannotShow = true;
    run("assert(not startConversation('gate'))");
    EXPECT_EQ(LogWatch::takeErrors("Conversation 'gate' cannot be shown: no screen"), 1);
    EXPECT_EQ(topState(), ObjectName::EMPTY);
    EXPECT_EQ(app().getGUIWindowManager().getObjectCount(), 0u);
    // The conversation never began, so its onFinished script must not run, however much time goes
    // by.
    step(1);
    expectNotes("");

    screen.cannotShow = false;
    // The failed attempt must not stand in the way of a full run of the same conversation.
    playGate();
}

TEST_F(StoryTest, SubtitlesAreOffOnlyForALineThatIsHeard) {
    options.settings["sound_output"] = "loopback";
    writeResource("who.ogg", makeSound("sine=d=5"));
    writeResource("a.conversation.xml", R"(<Conversation name="a"><Block>
      <Line text="ID_WHO" voice="who"/> <Line text="ID_WHY" voice="who"/> <Line text="ID_BYE"/>
    </Block></Conversation>)");
    startStory();

    run("startConversation('a')");
    // Neither voiced line sets a time. After 5 s the first is still up, after 10 s the second, and
    // after 11 s the third, which has no voice and shows its text even with subtitles off.
    step(5);
    EXPECT_EQ(line(), "Who is there?") << "a line lasts as long as its voice";
    TalkComponent::setSubtitlesEnabled(false);
    step(5);
    EXPECT_EQ(line(), "");
    step(1);
    EXPECT_EQ(line(), "Bye.");
    // The switch is static and would otherwise stay off for the tests that follow in the same
    // process.
    TalkComponent::setSubtitlesEnabled(true);
}

TEST_F(StoryTest, ACutsceneWaitsForWhatItsCallsStart) {
    // The first call starts a cutscene and the same conversation twice. The second call fails
    // after its note, which must not keep the third from running. The block 'a' in the
    // conversation below has no sentences and leads to itself, which has to end the conversation
    // rather than loop for ever.
    writeResource("outer.cutscene.xml", R"xml(<Cutscene name="outer">
      <Call script="startCutscene('dawn') startConversation('ring') startConversation('ring')"/>
      <Call script="note('after') error('oops')"/> <Call script="note('still')"/>
    </Cutscene>)xml");
    writeResource("dawn.cutscene.xml", kDawn);
    writeResource("ring.conversation.xml", R"xml(<Conversation name="ring" onFinished="note('ring')">
      <Block next="a"><Line text="ID_BYE" seconds="1"/></Block> <Block name="a" next="a"/>
    </Conversation>)xml");
    startStory();

    run("startCutscene('outer')");
    // Each 'ring' shows one line for a second, so at 1.5 s the first is over and the second is
    // playing.
    step(1.5f);
    expectNotes("ring ");
    step(1);
    // After the second 'ring' come the outer cutscene's remaining calls, and only then those of
    // 'dawn'. That one lasts 3 s, so it is the single state still on the stack.
    expectNotes("ring after still a b ");
    EXPECT_EQ(LogWatch::takeErrors("oops"), 1);
    EXPECT_EQ(GameStateManager::getInstance().getStack().size(), 1u);
}

TEST_F(StoryTest, ALastCallThatStopsTheGameClockHoldsBackTheEnd) {
    writeResource("end.cutscene.xml",
                  "<Cutscene name='end'><Call time='1' script='showCredits()'/></Cutscene>");
    startStory();
    // Stands in for a script function that halts the game clock. A lambda without captures
    // converts to the plain function pointer that Lua takes, and 0 says that it returns no values.
    lua_register(app().getScriptInterpreter()->getLuaState(), "showCredits", [](lua_State*) {
        ClockManager::getInstance().getGameClock().setRunning(false);
        return 0;
    });
    std::vector<ObjectName> statesAtFinish;
    // Records the top state at the moment of the event; an empty name shows that the cutscene's
    // state had already been popped.
    CutsceneManager::getInstance().getByName("end")->connect(
        Cutscene::EventCutsceneFinishedGameStatePopped,
        createEventHandler([&](const EventArgs&) { statesAtFinish.push_back(topState()); }));

    run("startCutscene('end')");
    // The only call is at 1 s, which is also the end. Three seconds go well past that, but the
    // call has stopped the clock, so the cutscene stays until the clock runs again.
    step(3);
    EXPECT_EQ(topState(), "Cutscene");

    app().getClockManager().getGameClock().setRunning(true);
    step(0.1f);
    EXPECT_THAT(statesAtFinish, ElementsAre(ObjectName::EMPTY));
}

} // namespace
