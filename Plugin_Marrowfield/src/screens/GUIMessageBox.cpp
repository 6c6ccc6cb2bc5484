/*
 * Shows a panel with a text and one button, and keeps a message box state on the game state stack
 * while it is open. The constructor builds the windows once, hidden, and listens to the keyboard
 * from then on; the mouse is listened to only between show() and close(). Both methods test mOpen,
 * so each state pushed is popped once. The button and the Escape key both end in close(), which
 * fires EventMessageBoxClosed.
 */
#include "screens/GUIMessageBox.h"

#include "app/GameConstants.h"

#include "Loom/GUIWindowManager.h"
#include "Loom/GameStateManager.h"
#include "Loom/InputSystem.h"
#include "Loom/SoundManagerOAL.h"
#include "Loom/StringMultiTable.h"
#include "Wicker/EditingGameState.h"

namespace Mfd {

using Loom::GUIWindow;
using Loom::UVector2;

namespace {

constexpr const char* kButtonOff = "interface_messagebox_button_off.dds";
constexpr const char* kButtonOn = "interface_messagebox_button_on.dds";
constexpr float kButtonSize = 64;
constexpr float kHoveredButtonSize = 80;
// The 40 pixels are half of kHoveredButtonSize, so the enlarged button just reaches 95% of the
// panel's height. In a panel 400 high the centre lies at 340 and the hovered button spans 300 to
// 380.
constexpr UVector2 kButtonCentre{{0.5f, 0}, {0.95f, -40}};

constexpr float kFadeInSeconds = 0.5f;
constexpr float kFadeOutSeconds = 0.35f;
constexpr float kHoverSeconds = 0.125f;

GUIWindow& place(GUIWindow& window, const UVector2& position, const UVector2& size) {
    window.setPosition(position);
    window.setSize(size);
    window.setFrameEnabled(false);
    window.setBackgroundEnabled(false);
    // Each window placed goes above the earlier ones, so the order of creation decides what covers
    // what.
    window.moveToFront();
    return window;
}

GUIWindow& createPanel() {
    GUIWindow& window = *Loom::GUIWindowManager::getInstance().requestImageElement("messagebox_frame");
    window.setImage("interface_messagebox_frame_00.png");
    // Starts transparent, so that the first show() has something to fade in from.
    window.setAlpha(0);
    window.hide();
    return place(window, {{0.5f, -100}, {0.15f, 0}}, UVector2::pixels({200, 400}));
}

GUIWindow& createText(GUIWindow& panel) {
    GUIWindow& window = *Loom::GUIWindowManager::getInstance().requestTextElement("messagebox_text");
    window.setParent(&panel);
    window.setFont("Univers-14");
    window.setTextColor(Ogre::ColourValue::White);
    window.setVerticalFormatting(GUIWindow::VerticalTextFormatting::Top);
    // The panel's children are shown once, here and in createButtonLayer(). Afterwards only the
    // panel is shown and hidden, and they go with it.
    window.show();
    return place(window, UVector2::relative(0.1f, 0.15f), UVector2::relative(0.8f, 0.7f));
}

GUIWindow& createButtonLayer(GUIWindow& panel, const char* name, const char* picture, float width) {
    GUIWindow& window = *Loom::GUIWindowManager::getInstance().requestImageElement(name);
    window.setParent(&panel);
    window.setImage(picture);
    window.centerPivot();
    window.setAlwaysOnTop(true);
    window.show();
    return place(window, kButtonCentre, UVector2::pixels({width, kButtonSize}));
}

} // namespace

const Loom::ObjectName GUIMessageBox::EventMessageBoxClosed = "EventMessageBoxClosed";

// Members are initialised in the order of their declaration, whatever the order here. mFrameWindow
// has to be declared first, since the others take it as their parent, and the button after its
// background, so that it lies on top.
GUIMessageBox::GUIMessageBox()
    : mFrameWindow(createPanel()), mTextWindow(createText(mFrameWindow)),
      mButtonBackgroundWindow(createButtonLayer(mFrameWindow, "messagebox_button_bg",
                                                "interface_messagebox_button_basic.dds", 2 * kButtonSize)),
      mButtonWindow(createButtonLayer(mFrameWindow, "messagebox_button", kButtonOff, kButtonSize)) {
    mButtonBackgroundWindow.setEnabled(false);
    mButtonWindow.setEnabled(true);
    // This subscription outlasts each showing of the box, which is why onKeyPressed() tests mOpen.
    mKeyConnection = Loom::InputSystem::getInstance().subscribe(
        Loom::InputSystem::EventKeyPressed, this, &GUIMessageBox::onKeyPressed, kDialogInputPriority);
}

void GUIMessageBox::setText(const Loom::ObjectName& textID) {
    mTextWindow.setText(Loom::StringMultiTable::getInstance().getString(kInterfaceStrings, textID));
}

void GUIMessageBox::setPosition(const Ogre::Vector4& position) {
    mFrameWindow.setPositionAsVector4(position);
}

void GUIMessageBox::setSize(const Ogre::Vector4& size) {
    mFrameWindow.setSizeAsVector4(size);
}

void GUIMessageBox::show() {
    if (mOpen)
        return;
    mOpen = true;
    subscribeToMouse();
    // A button that closed the box never heard the mouse leave.
    setButtonLook(kButtonOff, kButtonSize, 0);
    mFrameWindow.show();
    // No start value is given, so a box reopened during its fade-out rises from the alpha it has
    // reached.
    mFrameWindow.animate("Alpha", 1.0f, kFadeInSeconds);
    Loom::GameStateManager::getInstance().pushGameStateName(GameStateName::kMessageBox);
}

void GUIMessageBox::close() {
    if (!mOpen)
        return;
    // The flag, the subscriptions and the fade-out are settled before the event fires. A listener
    // that calls show() again therefore finds the box closed, and its fade-in comes after the
    // fade-out.
    mOpen = false;
    // The button no longer reacts while it fades, so a second click cannot close the box again.
    mMouseConnections.clear();
    mFrameWindow.animate("Alpha", 0.0f, kFadeOutSeconds);
    // A window hides when its alpha falls to 0. One that never rose would stay, unseen, and take clicks.
    if (mFrameWindow.getAlpha() == 0)
        mFrameWindow.hide();
    // Listeners run while the message box state is still on the stack.
    fire(EventMessageBoxClosed);
    // The scene takes clicks meanwhile, so a conversation or a cutscene may have come on top.
    Loom::GameStateManager::getInstance().popGameStateName(GameStateName::kMessageBox);
}

void GUIMessageBox::subscribeToMouse() {
    using Self = GUIMessageBox;
    mMouseConnections = {
        mButtonWindow.subscribe(GUIWindow::EventMousePress, this, &Self::onButtonClicked),
        mButtonWindow.subscribe(GUIWindow::EventMouseEnters, this, &Self::onButtonEntered),
        mButtonWindow.subscribe(GUIWindow::EventMouseLeaves, this, &Self::onButtonLeft),
        mTextWindow.subscribe(GUIWindow::EventMousePress, this, &Self::onTextMouseEvent),
        mTextWindow.subscribe(GUIWindow::EventMouseEnters, this, &Self::onTextMouseEvent),
        mTextWindow.subscribe(GUIWindow::EventMouseLeaves, this, &Self::onTextMouseEvent),
    };
}

// The picture changes at once and the size follows over the given time; 0 seconds sets both
// directly. The button's pivot is its centre, so growing from 64 to 80 adds 8 pixels on every
// side.
void GUIMessageBox::setButtonLook(const char* picture, float size, float seconds) {
    mButtonWindow.setImage(picture);
    // The vector holds a relative and a pixel part for the width, then the same for the height.
    mButtonWindow.animate("SizeAsVector4", Ogre::Vector4(0, size, 0, size), seconds, Loom::Easing::InOut);
}

bool GUIMessageBox::onButtonClicked(const Loom::EventArgs&) {
    Loom::SoundManagerOAL::getInstance().play("menu_select");
    close();
    return true;
}

bool GUIMessageBox::onButtonEntered(const Loom::EventArgs&) {
    Loom::SoundManagerOAL::getInstance().play("menu_over");
    setButtonLook(kButtonOn, kHoveredButtonSize, kHoverSeconds);
    return true;
}

bool GUIMessageBox::onButtonLeft(const Loom::EventArgs&) {
    Loom::SoundManagerOAL::getInstance().play("menu_over");
    setButtonLook(kButtonOff, kButtonSize, kHoverSeconds);
    return true;
}

bool GUIMessageBox::onKeyPressed(const Loom::EventArgs& args) {
    // A layout editor opened over the box takes Escape for itself.
    if (!mOpen || Wicker::GUI::EditingGameState::isOpen() ||
        args.as<Loom::KeyEventArgs>().getKey() != Loom::KeyCode::Escape)
        return false;
    // Only the Escape press that closes the box returns true; any other key returns false above.
    close();
    return true;
}

} // namespace Mfd
