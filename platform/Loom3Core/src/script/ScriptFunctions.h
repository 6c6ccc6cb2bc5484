#pragma once

// What stands behind the functions of Loom.pkg that are no plain members. An int named `value` or `target`,
// and an int result, is a place on the Lua stack.

#include <string>

struct lua_State;

namespace Loom {
class GameObject;
}

namespace Loom::Script {

int getProperty(GameObject* object, lua_State* state, const std::string& name);
void setProperty(GameObject* object, lua_State* state, const std::string& name, int value);
void animateProperty(GameObject* object, lua_State* state, const std::string& name, int target, float seconds,
                     const std::string& easing);
int getVariable(GameObject* object, lua_State* state, const std::string& name);
void setVariable(GameObject* object, lua_State* state, const std::string& name, int value);
void destroyObject(GameObject* object);

GameObject* findObject(const std::string& name);
GameObject* getObject(const std::string& name);
bool exists(lua_State* state, int value);

void changeLevel(const std::string& name);
std::string getLevelName();
void callAfter(lua_State* state, float seconds, const std::string& function, int value);
void logLine(const std::string& text);

bool startConversation(const std::string& name);
bool startCutscene(const std::string& name);
void playSound(const std::string& name);

/// Pushes the table through which scripts reach the quests' variables.
void pushQuests(lua_State* state);

} // namespace Loom::Script
