#pragma once

#include <string>

namespace Loom {

/// What a plug-in library hands to Application::installPlugin from its `dllStartPlugin`, and takes back
/// in its `dllStopPlugin`. Both entry points are `extern "C" void ()`.
class Plugin {
public:
    virtual ~Plugin() = default;

    virtual const std::string& getName() const = 0;

    /// Registers factories and modules. The engine's managers exist; the window and the resources do not.
    virtual void install() = 0;
    virtual void uninstall() = 0;

    /// Runs once the window, the resources and the standing tasks exist.
    virtual void initialise() {}
    /// Undoes initialise(), also one that threw. It comes before uninstall(), with the engine still whole.
    virtual void shutdown() {}
};

} // namespace Loom
