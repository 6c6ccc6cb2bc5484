#pragma once

#include "Loom/Plugin.h"

#include <memory>

namespace Mfd {

class MfdApplicationModule;

/// Gives the engine the game's module.
class MfdPlugin : public Loom::Plugin {
public:
    MfdPlugin();
    ~MfdPlugin() override;

    const std::string& getName() const override;
    void install() override;
    void uninstall() override;

private:
    std::unique_ptr<MfdApplicationModule> mModule;
};

} // namespace Mfd
