/*
 * Starts a small world, runs Lua snippets in it and checks what passes between scripts and engine:
 * values, animations, object handles, event handlers and errors. The fixture writes the level
 * 'wood' before the engine starts, so door, knob and key are there when a test body begins.
 * Statements go in through run(), answers come back as text from evaluate(), and Lua globals such
 * as door or seen carry state from one call to the next. Expected errors are matched by their text
 * and number in the log.
 */
#include "WorldTest.h"

#include "Loom/PlayerActionComponent.h"

using namespace Loom;

namespace {

class ScriptTest : public WorldTest {
protected:
    void SetUp() override {
        writeObjects("wood", R"(
            <GameObject name="door">
              <Component factory="Interaction"><Properties DescriptiveName="12" UseScript="unlock"/></Component>
              <Component factory="FollowCameraInput"/>
              <ChildList><GameObject name="knob"/></ChildList>
            </GameObject>
            <GameObject name="key"/>)");
        start();
    }
};

// Lua's == does not convert, so 12 == '12' is false and the DescriptiveName row proves that digits
// stay a string. In the same way a float 0.1 merely widened to a double would come back as
// 0.10000000149 and fail against 0.1.
TEST_F(ScriptTest, ValuesKeepTheirTypesOnTheWayThroughTheEngine) {
    run("door = getObject('door')");
    const struct {
        const char* statement;
        const char* holds;
    } cases[] = {
        {"door:set('Ignored', true)", "door:get('Ignored') == true"},
        {"door:set('SensitivityMotion', 0.1)", "door:get('SensitivityMotion') == 0.1"},
        {"door:set('SensitivityRotation', Vector2(1, 2))", "door:get('SensitivityRotation') == '1 2'"},
        {"", "door:get('DescriptiveName') == '12'"},
        {"door:setVariable('turns', 2)", "door:getVariable('turns') == 2 and door:getVariable('x') == nil"},
        {"", "Quests.Story.open == false"},
        {"Quests.Story.count = Quests.Story.count + 1", "Quests.Story.count == 4"},
        {"Quests.Story.who = 'nan'", "Quests.Story.who == 'nan'"},
        {"", "rawequal(getObject('knob'):getParent(), door) and findObject('nothing') == nil"},
        {"", "ObjectName('a'):toString() == 'a' and Vector4(1, 2, 3, 4).w == 4 and getLevelName() == 'wood'"},
        {"", "tolua.type(App:getApplicationModule()) == 'Loom::ApplicationModule'"},
    };
    // The rows run in order in one Lua state. An empty statement changes nothing, so its row
    // checks what is already there. The count row adds 1 and expects 4, so the quest has to start
    // with 3.
    for (const auto& c : cases) {
        run(c.statement);
        EXPECT_EQ(evaluate(c.holds), "true") << c.holds;
    }
}

TEST_F(ScriptTest, AnimationsReachAComponentsProperty) {
    run(R"(getObject("door"):animate("SensitivityMotion", 8, 1)
           getObject("door"):animate("SensitivityRotation", "8 4", 1, "in"))");
    // A tenth of the one-second animations. The plain one has covered 8 * 0.1 = 0.8, while "in"
    // squares the progress: 8 * 0.1 * 0.1 = 0.08. Of the vector's text, std::stof reads just the
    // first number.
    frame(0.1f);
    EXPECT_NEAR(std::stof(object("door")->get("SensitivityMotion")), 0.8f, 1e-4);
    EXPECT_NEAR(std::stof(object("door")->get("SensitivityRotation")), 0.08f, 1e-4);
}

TEST_F(ScriptTest, AnErrorNamesItsFileAndLineAndTheGameGoesOn) {
    const struct {
        const char* script;
        const char* error;
    } cases[] = {
        {"if then", "unexpected symbol"},
        {"getObject('gate')", "there is no object named 'gate'"},
        {"findObject(nil)", "error in function 'findObject'"},
        {"getObject('door'):set('Colour', 1)", "There is no property named 'Colour'"},
        {"getObject('door'):set('Ignored', 'perhaps')", "cannot read Ignored from 'perhaps'"},
        {"getObject('door'):set('Ignored')", "the value is missing"},
        {"getObject('door'):set('Ignored', {})", "expected a boolean, a number, a string or a vector"},
        {"getObject('door'):animate('Ignored', true, 1)", "cannot animate Ignored to 'true'"},
        {"getObject('door'):animate('Position', '1 1 1', 1, 'wild')", "there is no easing named 'wild'"},
        {"Quests.Story.opne = true", "The quest 'Story' has no variable 'opne'"},
        {"x = Quests.Tale.open", "there is no quest named 'Tale'"},
        {"changeLevel('moon')", "there is no level named 'moon'"},
        {"after(1, 'no.such')", "there is no script function 'no.such'"},
    };
    for (const auto& c : cases) {
        writeResource("bad.lua", std::string("\n") + c.script);
        EXPECT_FALSE(scripts().executeScriptFile("bad.lua")) << c.script;
        EXPECT_EQ(LogWatch::takeErrors(std::string("bad.lua:2: ") + c.error), 1) << c.script;
    }
    EXPECT_FALSE(scripts().executeScriptFile("absent.lua"));
    EXPECT_EQ(LogWatch::takeErrors("absent.lua"), 1);
    // After all these failures the interpreter must still evaluate an expression.
    EXPECT_EQ(evaluate("1 + 1"), "2");
}

// A handler that fails leaves the player stuck, and its author looking at the terminal.
TEST_F(ScriptTest, EachErrorAlsoGoesToStandardErrorOnceWithItsFileAndLine) {
    // The faulty call sits inside a function body, so loading the file succeeds and the error
    // arises when gate.open is called.
    writeResource("gate.lua", "gate = {}\nfunction gate.open() getObject('gaet') end\n");
    ASSERT_TRUE(scripts().executeScriptFile("gate.lua"));

    testing::internal::CaptureStderr();
    for (int click = 0; click < 3; ++click)
        EXPECT_FALSE(scripts().callFunction("gate.open"));
    EXPECT_FALSE(scripts().executeScriptFile("gate2.lua"));
    // Repeats the first error after a different one, so remembering just the last message would
    // not be enough to keep it from being printed twice. The log, unlike the terminal, gets all
    // four: three clicks and this call.
    EXPECT_FALSE(scripts().callFunction("gate.open"));
    const std::string output = testing::internal::GetCapturedStderr();

    const std::string program = program_invocation_short_name;
    EXPECT_EQ(output, program + ": gate.lua:2: there is no object named 'gaet'\n" + program +
                          ": gate2.lua: there is no such resource\n");
    EXPECT_EQ(LogWatch::takeErrors("gate.lua:2: there is no object named 'gaet'"), 4);
    EXPECT_EQ(LogWatch::takeErrors("gate2.lua"), 1);
}

TEST_F(ScriptTest, ScriptsHoldObjectsWeakly) {
    // Destroying the door takes its child, the knob, with it, while the Lua variable still holds a
    // handle to the knob.
    run("knob = getObject('knob') getObject('door'):destroy()");
    EXPECT_EQ(evaluate("exists(knob)"), "false");
    EXPECT_FALSE(run("knob:getName()"));
    EXPECT_EQ(LogWatch::takeErrors("invalid 'self' in function"), 1);

    // The same address for one object after the other.
    std::optional<GameObject> slot;
    // The second emplace destroys 'old' and builds 'new' in the same storage. A binding that knew
    // objects by their address alone would take the dead handle for the new object. The optional
    // owns the object, hence setOwnedByManager(false).
    for (const std::string name : {"old", "new"}) {
        slot.emplace(GameObjectDesc(name)).setOwnedByManager(false);
        level("wood").add(name, &*slot);
        run(name + " = getObject('" + name + "') collectgarbage()");
    }
    EXPECT_EQ(evaluate("exists(old)"), "false");
    EXPECT_EQ(evaluate("new:getName()"), "new");

    EXPECT_FALSE(run("new:destroy()"));
    EXPECT_EQ(LogWatch::takeErrors("'new' does not belong to a level"), 1);
}

TEST_F(ScriptTest, AHandlerLearnsItsObjectAndTellsWhetherItTookTheEvent) {
    run(R"(wood = {tag = "method"}
           function wood.isKey(object, name) seen = name return object == findObject("key") end
           function wood:leave(object) seen = self.tag .. " " .. object:getName() changeLevel("hut") end)");
    // This object is not the level's key but shares its name, and the handler still receives the
    // level's key: the sender is looked up by name. No level object is called 'frame', so the
    // comparison in isKey fails for that one.
    Object frame("frame");
    Object namesake("key");

    EXPECT_TRUE(
        scripts().executeScriptedEventHandlerAlias("wood.isKey", ObjectEventArgs(&frame, object("key"))));
    EXPECT_TRUE(scripts().executeScriptedEventHandlerAlias("wood.isKey", EventArgs(&namesake)));
    EXPECT_FALSE(scripts().executeScriptedEventHandlerAlias("wood.isKey", EventArgs(&frame)));
    EXPECT_EQ(evaluate("seen"), "frame");

    // Given the table and the method's name apart, the call passes the table as self, which is how
    // seen gets "method" from wood.tag. No frame runs before the next check, so the level change
    // has to show as soon as the handler returns.
    scripts().executeScriptedEventHandlerAlias({"wood"}, "leave", ObjectEventArgs(&frame, object("door")));
    EXPECT_EQ(evaluate("seen .. ' ' .. getLevelName()"), "method door hut");

    // The name exists but holds a string, which is refused just as a missing function would be.
    EXPECT_FALSE(scripts().executeScriptedEventHandlerAlias("wood.tag", EventArgs()));
    EXPECT_EQ(LogWatch::takeErrors("there is no script function 'wood.tag'"), 1);
}

TEST_F(ScriptTest, UsingAHeldObjectRunsTheTargetsScriptWithBoth) {
    // The door names unlock as its UseScript. The knob names none, so using something on it falls
    // back to the global onUse. Both get the target first and the held object second, which here
    // are the master and the slave object of the action.
    run(R"(function unlock(target, held) seen = held:getName() .. " opens " .. target:getName() held:destroy() end
           function onUse(target, held) seen = held:getName() .. " fails on " .. target:getName() end)");
    GameObject player(GameObjectDesc("player"));
    player.addComponent(ComponentType::PlayerAction);
    auto& action = *player.getComponent<PlayerActionComponent>();
    EXPECT_TRUE(action.getActionFlags() &
                object("door")->getComponent<InteractionComponent>()->getInteractionFlags());

    action.setSlaveObject(object("key"));
    action.setMasterObject(object("knob"));
    EXPECT_TRUE(action._triggerAction());
    EXPECT_EQ(evaluate("seen"), "key fails on knob");

    action.setMasterObject(object("door"));
    EXPECT_TRUE(action._triggerAction());
    EXPECT_EQ(evaluate("seen"), "key opens door");

    EXPECT_FALSE(action._triggerAction()); // the key is used up
}

} // namespace
