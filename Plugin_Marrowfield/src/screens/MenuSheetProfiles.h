#pragma once

#include "screens/MenuSheetBase.h"

namespace Mfd {

/// The choice of one of the four user profiles, which is written to the settings file at once.
class MenuSheetProfiles : public MenuSheetBase {
public:
    MenuSheetProfiles();

    void init() override;
    void onEscape() override;

private:
    void handleClick(const Loom::ObjectName& shapeName) override;
};

} // namespace Mfd
