#pragma once

#include "Loom/GameStateManager.h"

#include <vector>

namespace Mfd {

/// The game's own game states. The engine holds them and their factories for as long as this lives.
class GameStateRegistry {
public:
    GameStateRegistry() = default;
    GameStateRegistry(const GameStateRegistry&) = delete;
    GameStateRegistry& operator=(const GameStateRegistry&) = delete;
    ~GameStateRegistry();

    /// Registers a factory for the class, and makes one state that is named like it.
    template <class State>
    void add(const Loom::ObjectName& name) {
        Loom::GameStateManager::registerObjectFactory<State>(name);
        mNames.push_back(name);
        Loom::GameStateManager::getInstance().create(name, name);
    }

private:
    std::vector<Loom::ObjectName> mNames;
};

} // namespace Mfd
