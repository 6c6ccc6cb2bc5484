/*
 * Shared behaviour of the menu sheets' controllers: highlighting buttons, moving an arrow to them
 * and turning a click into a result and a change of sheet. After init, shape events arrive here
 * and are matched by name against the button table. A click on a listed button stores its result,
 * drops the subscriptions and asks for the destination sheet. The static functions find or load
 * sheets and work without a controller.
 */
#include "screens/MenuSheetBase.h"

#include "app/MfdApplicationModule.h"

#include "Loom/Logging.h"
#include "Loom/SoundManagerOAL.h"
#include "Wicker/ShapeManager.h"
#include "Wicker/TextFrame.h"

#include <algorithm>

namespace Mfd {

using Wicker::GUI::Shape;
using Wicker::GUI::ShapeManager;

namespace {

constexpr float kRestingFontScale = 0.7f;
constexpr float kHighlightedFontScale = 0.85f;
constexpr float kHighlightSeconds = 0.25f;

constexpr float kArrowRelativeX = 0.01f;
constexpr float kArrowPixelsBelowButton = 12;

} // namespace

MenuSheetBase::MenuSheetBase(const Loom::ObjectName& name, std::span<const MenuButton> buttons,
                             const Loom::ObjectName& arrowName)
    : Object(name), mButtons(buttons), mArrowName(arrowName) {}

void MenuSheetBase::init() {
    // The subscriptions name no particular button, so the handlers also have to cope with other
    // shapes.
    mButtonConnections = {
        Subscribe(Shape::EventEntered, this, &MenuSheetBase::onButtonOver),
        Subscribe(Shape::EventLeft, this, &MenuSheetBase::onButtonOut),
        Subscribe(Shape::EventClicked, this, &MenuSheetBase::onButtonClicked),
    };

    const ShapeManager& shapes = ShapeManager::getInstance();
    // May be null, for a sheet without an arrow; the code that uses it checks.
    mArrow = shapes.getByName(mArrowName);
    hideArrow();

    // The button that the sheet was last left by never heard of the cursor's leaving.
    for (const MenuButton& button : mButtons) {
        // Buttons that are not text frames have no font scale to reset and are passed over.
        if (auto* text = shapes.find<Wicker::GUI::TextFrame>(button.name))
            text->animate("FontScale", kRestingFontScale, 0);
    }
}

// Changing sheets

Wicker::GUI::Sheet* MenuSheetBase::getOrLoadSheet(const MenuSheet& sheet) {
    constexpr const char* kSource = "Mfd::MenuSheetBase::getOrLoadSheet";
    ShapeManager& shapes = ShapeManager::getInstance();
    try {
        // An empty layout means that the sheet can be found but not loaded. The pointer itself
        // must not be null, as it is dereferenced here.
        if (!shapes.getSheetByName(sheet.name) && *sheet.layout)
            shapes.loadLayout(sheet.layout);
    } catch (const std::exception& error) {
        Loom::logError(kSource, error.what());
        return nullptr;
    }

    // Looked up again because loading may have added it. A layout that loads but lacks the sheet
    // is logged and gives null, just like a failed load.
    Wicker::GUI::Sheet* found = shapes.getSheetByName(sheet.name);
    if (!found)
        Loom::logError(kSource, std::string("There is no sheet named '") + sheet.name + "'");
    return found;
}

void MenuSheetBase::transitionToSheet(const MenuSheet& sheet) {
    if (Wicker::GUI::Sheet* found = getOrLoadSheet(sheet))
        ShapeManager::getInstance().performTransitionToRootSheet(found);
}

// Ends the controller's part: with the connections gone, hovering and clicking during the
// transition no longer reach it.
void MenuSheetBase::setResult(MenuResult result) {
    mButtonConnections.clear();
    mArrow = nullptr;
    mResult = result;
}

void MenuSheetBase::leave(MenuResult result, const MenuSheet& destination) {
    // The result goes first, since the change of sheet makes the menu state read it and replace
    // this controller.
    setResult(result);
    transitionToSheet(destination);
}

void MenuSheetBase::leaveForPreviousSheet(MenuResult result) {
    leave(result, {mPreviousSheetName.toString().c_str()});
}

// Buttons

const MenuButton* MenuSheetBase::findButton(const Loom::ObjectName& name) const {
    // Compares the text of the names, not their addresses.
    const auto found = std::ranges::find(mButtons, name.toString(), &MenuButton::name);
    return found != mButtons.end() ? &*found : nullptr;
}

// Null for a sender that is not a shape, for a disabled shape and for one that is not in the
// table, so callers need a single check.
Shape* MenuSheetBase::getHoverButton(const Loom::EventArgs& args) const {
    auto* shape = dynamic_cast<Shape*>(args.getSender());
    const bool isEnabled = shape && shape->getEnabledState() == Shape::eEnabledState::Enabled;
    return isEnabled && findButton(shape->getName()) ? shape : nullptr;
}

bool MenuSheetBase::onButtonOver(const Loom::EventArgs& args) {
    if (Shape* button = getHoverButton(args))
        highlightButton(*button);
    return false;
}

bool MenuSheetBase::onButtonOut(const Loom::EventArgs& args) {
    if (Shape* button = getHoverButton(args))
        unhighlightButton(*button);
    return false;
}

bool MenuSheetBase::onButtonClicked(const Loom::EventArgs& args) {
    // Played before the name is looked at, so clicks on shapes outside the table sound too.
    Loom::SoundManagerOAL::getInstance().play("menu_select");
    if (const Loom::Object* shape = args.getSender())
        handleClick(shape->getName());
    return false;
}

// A button without a destination does nothing here; a derived controller has to handle it in its
// override.
void MenuSheetBase::handleClick(const Loom::ObjectName& shapeName) {
    if (const MenuButton* button = findButton(shapeName); button && button->destination.name)
        leave(button->result, button->destination);
}

void MenuSheetBase::highlightButton(Shape& button) {
    button.animate("FontScale", kHighlightedFontScale, kHighlightSeconds, Loom::Easing::Out);
    Loom::SoundManagerOAL::getInstance().play("menu_over");
    placeArrowAt(button);
}

void MenuSheetBase::unhighlightButton(Shape& button) {
    button.animate("FontScale", kRestingFontScale, kHighlightSeconds, Loom::Easing::Out);
    hideArrow();
}

void MenuSheetBase::placeArrowAt(const Shape& button) {
    if (!mArrow)
        return;
    Loom::UVector2 position = button.getPosition();
    // Only the relative part of x is replaced; the button's pixel offset stays. A button at 20
    // pixels below its relative height puts the arrow at 32.
    position.x.scale = kArrowRelativeX;
    position.y.offset += kArrowPixelsBelowButton;
    mArrow->setPosition(position);
    mArrow->setVisible(true);
}

void MenuSheetBase::hideArrow() {
    if (mArrow)
        mArrow->setVisible(false);
}

// Labels

void MenuSheetBase::showLabel(const Loom::ObjectName& frameName, const std::string& suffix) {
    // The text is fetched from the string table each time, so repeated calls do not pile up
    // suffixes.
    if (auto* frame = ShapeManager::getInstance().find<Wicker::GUI::TextFrame>(frameName))
        frame->setText(Shape::getLocalizedString(frame->getStringTableID(), kInterfaceStrings) + suffix);
}

void MenuSheetBase::showActiveProfile(const Loom::ObjectName& frameName) {
    const long long profile = MfdApplicationModule::getInstance().getActiveUserProfile();
    // Profiles count from zero, so profile 0 is shown as 1.
    showLabel(frameName, " " + std::to_string(profile + 1));
}

} // namespace Mfd
