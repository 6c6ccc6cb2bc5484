/*
 * Implements the functions that scripts call to reach objects, levels, quests, conversations and
 * sounds. Values cross between Lua and the engine mostly as text: toText() reads them from the
 * stack, and pushValue() turns text back into a boolean, number or string. Functions that return
 * an int for a value push it and return its place on the stack. Wrong names and values throw
 * exceptions. Quests is an empty table whose metamethods lead by way of a quest's name to its
 * variables.
 */
#include "script/ScriptFunctions.h"

#include "Loom/Application.h"
#include "Loom/ConversationManager.h"
#include "Loom/CutsceneManager.h"
#include "Loom/GenericDataComponent.h"
#include "Loom/LevelManager.h"
#include "Loom/Logging.h"
#include "Loom/Property.h"
#include "Loom/QuestManager.h"
#include "Loom/ScriptInterpreter.h"
#include "Loom/ScriptPackage.h"
#include "Loom/SoundManagerOAL.h"
#include "components/PropertyTexts.h"
#include "script/ScriptValues.h"

namespace Loom::Script {
namespace {

/// The file and line of the script that called the function that is running, or "a script".
std::string describeCaller() {
    // Level 0 is the C function that is running, and level 1 is what called it. A caller that is
    // itself a C function has the line -1, hence the test below.
    lua_State* state = Application::getInstance().getScriptInterpreter()->getLuaState();
    lua_Debug caller{};
    if (!state || !lua_getstack(state, 1, &caller) || !lua_getinfo(state, "Sl", &caller) ||
        caller.currentline < 0)
        return "a script";
    return std::string(caller.short_src) + ":" + std::to_string(caller.currentline);
}

/// The text as a value of the given type, if that is one of Values; else empty.
template <class Value, class... Values>
Ogre::Any parseAs(const std::type_info& type, const std::string& text) {
    // Only the type that matches gets to parse the text. A type outside the list and a text that
    // does not parse both give an empty result, so the caller cannot tell them apart.
    if (Value value = defaultValue<Value>(); type == typeid(Value))
        return parse(text, value) ? Ogre::Any(value) : Ogre::Any();
    if constexpr (sizeof...(Values) > 0)
        return parseAs<Values...>(type, text);
    else
        return {};
}

Easing parseEasing(const std::string& name) {
    static const std::map<std::string, Easing> easings = {
        {"linear", Easing::Linear}, {"in", Easing::In}, {"out", Easing::Out}, {"inout", Easing::InOut}};
    if (!easings.contains(name))
        throw Exception("there is no easing named '" + name + "'");
    return easings.at(name);
}

Level& getMainLevel() {
    if (Level* level = LevelManager::getInstance().getMainLevel())
        return *level;
    throw Exception("no level is being played");
}

// The metamethods of Quests and of Quests.<name>, whose upvalue is the name.

Quest& getQuest(lua_State* state, int index) {
    // The index may be a place on the stack or that of an upvalue, so the same lookup serves
    // Quests and the tables of single quests.
    const std::string name = luaL_checkstring(state, index);
    if (Quest* quest = QuestManager::getInstance().getByName(name))
        return *quest;
    throw Exception("there is no quest named '" + name + "'");
}

int readQuestVariable(lua_State* state) {
    // The quest is looked up again at each access, so a script may keep a quest's table without
    // holding a pointer to the quest. Place 2 is the key that the script asked for.
    pushValue(state, getQuest(state, lua_upvalueindex(1)).getCustomVariable(luaL_checkstring(state, 2)));
    return 1;
}

int writeQuestVariable(lua_State* state) {
    getQuest(state, lua_upvalueindex(1)).setCustomVariable(luaL_checkstring(state, 2), toText(state, 3));
    return 0;
}

// Runs for Quests.<name>, with the name at place 2; an unknown quest fails here, before any
// variable is named. With a quest called Treasure, Quests.Treasure.gold = 5 first comes here for
// the table, then goes to writeQuestVariable(), which stores "5" under "gold".
int indexQuests(lua_State* state) {
    const std::string& name = getQuest(state, 2).getNameAsString();
    const luaL_Reg metamethods[] = {{"__index", guarded<readQuestVariable>},
                                    {"__newindex", guarded<writeQuestVariable>}};
    // The first table is the one the script gets and the second its metatable. The first stays
    // empty, because Lua calls __index and __newindex only for keys that a table lacks.
    lua_newtable(state);
    lua_newtable(state);
    for (const auto& [key, function] : metamethods) {
        // lua_pushcclosure takes the name off the stack as an upvalue, so it has to be pushed anew
        // for each function.
        lua_pushstring(state, name.c_str());
        lua_pushcclosure(state, function, 1);
        lua_setfield(state, -2, key);
    }
    lua_setmetatable(state, -2);
    return 1;
}

} // namespace

int getProperty(GameObject* object, lua_State* state, const std::string& name) {
    const std::type_info& type = object->requireProperty(name).property->getValueTypeInfo();
    // A text property has to stay text: pushValue() would turn the string "12" into a number and
    // "true" into a boolean.
    if (type == typeid(std::string) || type == typeid(ObjectName))
        lua_pushstring(state, object->get(name).c_str());
    else
        pushValue(state, object->get(name));
    return lua_gettop(state);
}

void setProperty(GameObject* object, lua_State* state, const std::string& name, int value) {
    setPropertyText(*object, name, toText(state, value));
}

void animateProperty(GameObject* object, lua_State* state, const std::string& name, int target, float seconds,
                     const std::string& easing) {
    // The target goes through text so that it ends up in the property's own type; a Lua number 3
    // becomes a float for a float property and an int for an int property.
    const std::string text = toText(state, target);
    const Ogre::Any value = parseAs<float, int, unsigned, Ogre::Radian, Ogre::Vector2, Ogre::Vector3,
                                    Ogre::Vector4, Ogre::ColourValue, UVector2>(
        object->requireProperty(name).property->getValueTypeInfo(), text);
    if (!value.has_value())
        throw Exception("cannot animate " + name + " to '" + text + "'");
    object->animate(name, value, seconds, parseEasing(easing));
}

int getVariable(GameObject* object, lua_State* state, const std::string& name) {
    const auto* data = object->getComponent<GenericDataComponent>();
    // An object without the component and one without the variable both give nil, so a script can
    // test for a variable without an error.
    if (data && data->hasVariable(name))
        pushValue(state, data->getVariable(name));
    else
        lua_pushnil(state);
    return lua_gettop(state);
}

void setVariable(GameObject* object, lua_State* state, const std::string& name, int value) {
    // The next line uses the component without a test, so it relies on this call to leave one on
    // the object.
    object->addComponent(ComponentType::GenericData);
    object->getComponent<GenericDataComponent>()->setVariable(name, toText(state, value));
}

void destroyObject(GameObject* object) {
    GameObjectManager* level = object->getManager();
    if (!level || !level->destroy(object->getName()))
        throw Exception("'" + object->getNameAsString() + "' does not belong to a level");
}

GameObject* findObject(const std::string& name) {
    return LevelManager::getInstance().getGameObjectByName(name);
}

GameObject* getObject(const std::string& name) {
    if (GameObject* object = findObject(name))
        return object;
    throw Exception("there is no object named '" + name + "'");
}

bool exists(lua_State* state, int value) {
    // The order matters: kAbsent is no place on the stack and must not reach the Lua functions. An
    // object destroyed in the meantime counts as not existing, though the script still holds its
    // box.
    return value != kAbsent && !lua_isnil(state, value) && !isExpired(state, value);
}

void changeLevel(const std::string& name) {
    if (!LevelManager::getInstance().has(name))
        throw Exception("there is no level named '" + name + "'");
    LevelManager::getInstance().setMainLevelName(name);
}

std::string getLevelName() {
    return LevelManager::getInstance().getMainLevelName().toString();
}

void callAfter(lua_State* state, float seconds, const std::string& function, int value) {
    // Checked now, so that a misspelt name fails at the script line that asked for the call and
    // not when the time is up.
    if (!Application::getInstance().getScriptInterpreter()->hasFunction(function))
        throw Exception("there is no script function '" + function + "'");
    const bool hasArgument = value != kAbsent && !lua_isnil(state, value);
    // The argument is turned into text at once, so later changes to the script's variable do not
    // reach the call. An absent or nil argument is stored as empty text.
    getMainLevel().addDelayedCall({seconds, function, hasArgument ? toText(state, value) : ""});
}

void logLine(const std::string& text) {
    logProgress("Script", text);
}

bool startConversation(const std::string& name) {
    return ConversationManager::getInstance().startConversation(name);
}

bool startCutscene(const std::string& name) {
    return CutsceneManager::getInstance().startCutscene(name);
}

void playSound(const std::string& name) {
    // Has to be a named local, so that it lives until play() has returned.
    const SoundManagerOAL::RequestedBy caller(describeCaller());
    SoundManagerOAL::getInstance().play(name);
}

void pushQuests(lua_State* state) {
    lua_newtable(state);
    lua_newtable(state);
    // Nothing is stored in the outer table, so each use of Quests.<name> comes to indexQuests()
    // and gets a new table.
    lua_pushcfunction(state, guarded<indexQuests>);
    lua_setfield(state, -2, "__index");
    lua_setmetatable(state, -2);
}

} // namespace Loom::Script
