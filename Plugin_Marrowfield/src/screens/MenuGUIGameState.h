#pragma once

#include "screens/MenuSheetBase.h"

#include "Loom/GameState.h"

#include <cstddef>
#include <memory>

namespace Mfd {

/// "MfdMenu": the menus, with the game paused behind them. Under the layout editor they stay as they are.
///
/// It keeps one controller for the root sheet. A controller ends by storing a result and asking for another
/// sheet; the change of sheet hands the result over, and the next update acts on it.
class MenuGUIGameState : public Loom::GameState {
public:
    explicit MenuGUIGameState(const Loom::TaskDesc& desc);

    void onActivate() override;
    void onDeactivate(Loom::GameState* next) override;
    void onUpdate(float seconds) override;
    bool onInputEvent(const Loom::ObjectName& name, const Loom::EventArgs& args) override;

    /// Null while the root sheet is not one of the menu's.
    MenuSheetBase* getSheetController() const { return mSheetController.get(); }

private:
    bool takesInput() const;
    void showFirstSheet();
    void carryOut(MenuResult action);
    bool onRootSheetChanged(const Loom::EventArgs& args);

    float mTimeSinceActivation = 0;
    MenuResult mPendingAction = MenuResult::None;
    bool mSecondCursorWasVisible = false;
    bool mUnderEditor = false;
    std::size_t mStackHeight = 0; // of the game states, when the menu came to the top
    Loom::ObjectName mCurrentSheetName;
    std::unique_ptr<MenuSheetBase> mSheetController;
    Loom::ConnectionPtr mRootSheetChangedConnection; // it stays while the state is inactive
};

} // namespace Mfd
