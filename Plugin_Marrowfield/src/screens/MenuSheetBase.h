#pragma once

#include "screens/MenuSheets.h"

#include "Loom/Object.h"

#include <span>
#include <vector>

namespace Wicker::GUI {
class Shape;
class Sheet;
} // namespace Wicker::GUI

namespace Mfd {

/// How a menu sheet was left. The menu state acts on it once the next sheet is the root.
enum class MenuResult {
    None,
    StartNewGame,
    BackToGame,
    ExitProgram,
    ContinueFromAutosave,
    QuitToMainMenu,
    ProfileChosen,
    OptionsLeft,
    ProfilesLeft,
};

/// A text that is highlighted under the cursor.
struct MenuButton {
    const char* name;
    MenuResult result = MenuResult::None;
    /// Where a click leads. Without a sheet the click is the controller's own business.
    MenuSheet destination = {};
};

/// The controller of a menu sheet, which lives for as long as that is the root sheet.
///
/// Asking for another root sheet may therefore destroy it: nothing touches it after one of the leave calls.
class MenuSheetBase : public Loom::Object {
public:
    /// Null, and an error in the log, when the sheet neither exists nor can be loaded.
    static Wicker::GUI::Sheet* getOrLoadSheet(const MenuSheet& sheet);
    /// Does nothing when there is no such sheet.
    static void transitionToSheet(const MenuSheet& sheet);

    /// Begins to listen to the buttons. An override calls its base.
    virtual void init();
    virtual void onEscape() {}

    /// From then on the controller ignores the buttons.
    void setResult(MenuResult result);
    MenuResult getResult() const { return mResult; }

    void setPreviousSheetName(const Loom::ObjectName& name) { mPreviousSheetName = name; }
    const Loom::ObjectName& getPreviousSheetName() const { return mPreviousSheetName; }

protected:
    /// The arrow is a shape that is put beside the highlighted button.
    MenuSheetBase(const Loom::ObjectName& name, std::span<const MenuButton> buttons,
                  const Loom::ObjectName& arrowName = Loom::ObjectName::EMPTY);

    /// Any shape may have been clicked. Here: a button leads to its destination.
    virtual void handleClick(const Loom::ObjectName& shapeName);

    void leave(MenuResult result, const MenuSheet& destination);
    void leaveForPreviousSheet(MenuResult result);

    /// Gives a text frame, if there is one of that name, its localized string and then the suffix.
    static void showLabel(const Loom::ObjectName& frameName, const std::string& suffix);
    /// The suffix is the number of the active profile, counted from 1.
    static void showActiveProfile(const Loom::ObjectName& frameName);

private:
    const MenuButton* findButton(const Loom::ObjectName& name) const;
    /// The event's sender if that is an enabled button, else null.
    Wicker::GUI::Shape* getHoverButton(const Loom::EventArgs& args) const;

    void highlightButton(Wicker::GUI::Shape& button);
    void unhighlightButton(Wicker::GUI::Shape& button);
    void placeArrowAt(const Wicker::GUI::Shape& button);
    void hideArrow();

    bool onButtonOver(const Loom::EventArgs& args);
    bool onButtonOut(const Loom::EventArgs& args);
    bool onButtonClicked(const Loom::EventArgs& args);

    std::span<const MenuButton> mButtons;
    Loom::ObjectName mArrowName;
    Loom::WeakRef<Wicker::GUI::Shape> mArrow;
    MenuResult mResult = MenuResult::None;
    Loom::ObjectName mPreviousSheetName;
    std::vector<Loom::ConnectionPtr> mButtonConnections;
};

} // namespace Mfd
