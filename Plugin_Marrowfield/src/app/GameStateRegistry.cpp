/*
 * Undoes add() for each name in the order of adding, the state before its factory.
 */
#include "app/GameStateRegistry.h"

namespace Mfd {

GameStateRegistry::~GameStateRegistry() {
    for (const Loom::ObjectName& name : mNames) {
        Loom::GameStateManager::getInstance().destroy(name);
        Loom::GameStateManager::removeObjectFactory(name);
    }
}

} // namespace Mfd
