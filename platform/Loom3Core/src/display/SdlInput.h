#pragma once

#include <SDL_events.h>

namespace Loom {

/// Hands a keyboard, mouse or game-pad event to the InputSystem; passes over any other.
void injectSdlEvent(const SDL_Event& event);

} // namespace Loom
