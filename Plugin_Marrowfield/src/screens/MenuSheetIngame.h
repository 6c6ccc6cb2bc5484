#pragma once

#include "screens/MenuSheetBase.h"

namespace Mfd {

/// The menu over a game in progress.
class MenuSheetIngame : public MenuSheetBase {
public:
    MenuSheetIngame();

    void onEscape() override;
};

} // namespace Mfd
