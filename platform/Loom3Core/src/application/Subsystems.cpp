/*
 * Makes the parts of the application, with a headless or a window display as the options ask, and
 * gives the task manager its two callbacks: one polls input, the other advances the game.
 */
#include "application/Subsystems.h"

#include "Loom/Application.h"
#include "Loom/ApplicationModule.h"
#include "Loom/Interpolator.h"
#include "display/HeadlessDisplay.h"
#include "display/WindowDisplay.h"

namespace Loom {
namespace {

std::unique_ptr<Display> createDisplay(const ApplicationOptions& options, const LogFiles& logs) {
    if (options.displayMode == DisplayMode::Headless)
        return std::make_unique<HeadlessDisplay>(logs.getOgreLogFile(), options.headlessDesktopSize,
                                                 options.headlessVideoMemory);
    return std::make_unique<WindowDisplay>(logs.getOgreLogFile());
}

} // namespace

// The callbacks use members declared after tasks, such as sound and gameStates, so they must not
// run until construction is complete.
Subsystems::Subsystems(const ApplicationOptions& options)
    : userFolderLock(options.userDirectory), logs(options.userDirectory / "logs"),
      display(createDisplay(options, logs)), settings(options.userDirectory, options.settings),
      cursor(*display), tasks({[this] { pollInput(); }, [this](float seconds) { updateGame(seconds); }}) {
    timer.setFixedStep(options.fixedTimeStep);
}

Subsystems::~Subsystems() {
    // This body runs before any member is destroyed, so interpolators stop while the subsystems
    // still exist.
    Interpolator::stopAll();
}

void Subsystems::pollInput() {
    input.update();
    display->pollEvents();
}

void Subsystems::updateGame(float seconds) {
    sound.update();
    onScreenText.update(seconds);
    // The module and the active state may each be null; the module ticks first.
    if (ApplicationModule* module = Application::getInstance().getApplicationModule())
        module->tickOneFrame(seconds);
    if (GameState* state = gameStates.getActiveGameState())
        state->update(seconds);
}

} // namespace Loom
