/*
 * Runs the script registered for an event and passes on its result, or returns false when there is
 * no handler or no interpreter.
 */
#include "Wicker/ScriptedBehavior.h"

#include "Loom/Application.h"
#include "Loom/ScriptInterpreter.h"

namespace Wicker::GUI {

bool ScriptedBehavior::executeEventHandler(eEventType type, const Loom::EventArgs& args) const {
    // Checked before mHandlers is indexed with the type.
    if (!hasEventHandler(type))
        return false;

    const Loom::ObjectName alias = mHandlers[type]; // a copy, which outlives whatever the script does
    Loom::ScriptInterpreter* interpreter = Loom::Application::getInstance().getScriptInterpreter();
    return interpreter && interpreter->executeScriptedEventHandlerAlias(alias, args);
}

} // namespace Wicker::GUI
