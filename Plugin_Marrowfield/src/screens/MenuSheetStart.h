#pragma once

#include "screens/Credits.h"
#include "screens/MenuSheetBase.h"

namespace Mfd {

/// The start menu. It stays alive while its credits roll.
class MenuSheetStart : public MenuSheetBase {
public:
    MenuSheetStart();

    void init() override;

private:
    void handleClick(const Loom::ObjectName& shapeName) override;

    void showCredits();
    void leaveCredits();
    bool onCreditsKeyPressed(const Loom::EventArgs& args);
    bool onCreditsFinished(const Loom::EventArgs&);

    Credits mCredits;
    std::vector<Loom::ConnectionPtr> mCreditsConnections;
};

} // namespace Mfd
