/*
 * Turns SDL's keyboard, mouse and game-pad events into calls on the InputSystem. injectSdlEvent()
 * chooses a helper by the event's type, and the helpers translate SDL's codes through the fixed
 * tables. A key press is joined with the text event that follows it in SDL's queue, so that the
 * key and its first character arrive in one call. Text that no key press has claimed goes in as
 * characters without a key.
 */
#include "display/SdlInput.h"

#include "Loom/InputSystem.h"

#include <SDL_stdinc.h>

#include <map>
#include <memory>

namespace Loom {
namespace {

// Scancodes stand for places on the keyboard, not for what is printed there: on a French layout
// the key marked A gives KeyCode::Q. The character typed comes separately, from the text event.
// Keys that are not listed, such as the digits of the numeric pad, become KeyCode::None.
const std::map<SDL_Scancode, KeyCode> kKeys = {
    {SDL_SCANCODE_ESCAPE, KeyCode::Escape},
    {SDL_SCANCODE_1, KeyCode::Digit1},
    {SDL_SCANCODE_2, KeyCode::Digit2},
    {SDL_SCANCODE_3, KeyCode::Digit3},
    {SDL_SCANCODE_4, KeyCode::Digit4},
    {SDL_SCANCODE_5, KeyCode::Digit5},
    {SDL_SCANCODE_6, KeyCode::Digit6},
    {SDL_SCANCODE_7, KeyCode::Digit7},
    {SDL_SCANCODE_8, KeyCode::Digit8},
    {SDL_SCANCODE_9, KeyCode::Digit9},
    {SDL_SCANCODE_0, KeyCode::Digit0},
    {SDL_SCANCODE_A, KeyCode::A},
    {SDL_SCANCODE_B, KeyCode::B},
    {SDL_SCANCODE_C, KeyCode::C},
    {SDL_SCANCODE_D, KeyCode::D},
    {SDL_SCANCODE_E, KeyCode::E},
    {SDL_SCANCODE_F, KeyCode::F},
    {SDL_SCANCODE_G, KeyCode::G},
    {SDL_SCANCODE_H, KeyCode::H},
    {SDL_SCANCODE_I, KeyCode::I},
    {SDL_SCANCODE_J, KeyCode::J},
    {SDL_SCANCODE_K, KeyCode::K},
    {SDL_SCANCODE_L, KeyCode::L},
    {SDL_SCANCODE_M, KeyCode::M},
    {SDL_SCANCODE_N, KeyCode::N},
    {SDL_SCANCODE_O, KeyCode::O},
    {SDL_SCANCODE_P, KeyCode::P},
    {SDL_SCANCODE_Q, KeyCode::Q},
    {SDL_SCANCODE_R, KeyCode::R},
    {SDL_SCANCODE_S, KeyCode::S},
    {SDL_SCANCODE_T, KeyCode::T},
    {SDL_SCANCODE_U, KeyCode::U},
    {SDL_SCANCODE_V, KeyCode::V},
    {SDL_SCANCODE_W, KeyCode::W},
    {SDL_SCANCODE_X, KeyCode::X},
    {SDL_SCANCODE_Y, KeyCode::Y},
    {SDL_SCANCODE_Z, KeyCode::Z},
    {SDL_SCANCODE_F1, KeyCode::F1},
    {SDL_SCANCODE_F2, KeyCode::F2},
    {SDL_SCANCODE_F3, KeyCode::F3},
    {SDL_SCANCODE_F4, KeyCode::F4},
    {SDL_SCANCODE_F5, KeyCode::F5},
    {SDL_SCANCODE_F6, KeyCode::F6},
    {SDL_SCANCODE_F7, KeyCode::F7},
    {SDL_SCANCODE_F8, KeyCode::F8},
    {SDL_SCANCODE_F9, KeyCode::F9},
    {SDL_SCANCODE_F10, KeyCode::F10},
    {SDL_SCANCODE_F11, KeyCode::F11},
    {SDL_SCANCODE_F12, KeyCode::F12},
    {SDL_SCANCODE_MINUS, KeyCode::Minus},
    {SDL_SCANCODE_EQUALS, KeyCode::Equals},
    {SDL_SCANCODE_BACKSPACE, KeyCode::Backspace},
    {SDL_SCANCODE_TAB, KeyCode::Tab},
    {SDL_SCANCODE_LEFTBRACKET, KeyCode::LeftBracket},
    {SDL_SCANCODE_RIGHTBRACKET, KeyCode::RightBracket},
    {SDL_SCANCODE_RETURN, KeyCode::Return},
    {SDL_SCANCODE_SEMICOLON, KeyCode::Semicolon},
    {SDL_SCANCODE_APOSTROPHE, KeyCode::Apostrophe},
    {SDL_SCANCODE_GRAVE, KeyCode::Grave},
    {SDL_SCANCODE_BACKSLASH, KeyCode::Backslash},
    {SDL_SCANCODE_COMMA, KeyCode::Comma},
    {SDL_SCANCODE_PERIOD, KeyCode::Period},
    {SDL_SCANCODE_SLASH, KeyCode::Slash},
    {SDL_SCANCODE_SPACE, KeyCode::Space},
    {SDL_SCANCODE_HOME, KeyCode::Home},
    {SDL_SCANCODE_UP, KeyCode::Up},
    {SDL_SCANCODE_PAGEUP, KeyCode::PageUp},
    {SDL_SCANCODE_LEFT, KeyCode::Left},
    {SDL_SCANCODE_RIGHT, KeyCode::Right},
    {SDL_SCANCODE_END, KeyCode::End},
    {SDL_SCANCODE_DOWN, KeyCode::Down},
    {SDL_SCANCODE_PAGEDOWN, KeyCode::PageDown},
    {SDL_SCANCODE_INSERT, KeyCode::Insert},
    {SDL_SCANCODE_DELETE, KeyCode::Delete},
    {SDL_SCANCODE_LCTRL, KeyCode::LeftControl},
    {SDL_SCANCODE_RCTRL, KeyCode::RightControl},
    {SDL_SCANCODE_LSHIFT, KeyCode::LeftShift},
    {SDL_SCANCODE_RSHIFT, KeyCode::RightShift},
    {SDL_SCANCODE_LALT, KeyCode::LeftAlt},
    {SDL_SCANCODE_RALT, KeyCode::RightAlt},
    {SDL_SCANCODE_KP_ENTER, KeyCode::NumpadEnter},
};

// Buttons that are not listed, such as the extra ones on the side of a mouse, are ignored.
const std::map<Uint8, KeyCode> kMouseButtons = {
    {SDL_BUTTON_LEFT, KeyCode::MouseLeft},
    {SDL_BUTTON_MIDDLE, KeyCode::MouseMiddle},
    {SDL_BUTTON_RIGHT, KeyCode::MouseRight},
};

const std::map<Uint8, PadButton> kPadButtons = {
    {SDL_CONTROLLER_BUTTON_DPAD_UP, PadButton::Up},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, PadButton::Down},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, PadButton::Left},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, PadButton::Right},
    {SDL_CONTROLLER_BUTTON_START, PadButton::Start},
    {SDL_CONTROLLER_BUTTON_BACK, PadButton::Back},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, PadButton::LeftShoulder},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, PadButton::RightShoulder},
    {SDL_CONTROLLER_BUTTON_A, PadButton::A},
    {SDL_CONTROLLER_BUTTON_B, PadButton::B},
    {SDL_CONTROLLER_BUTTON_X, PadButton::X},
    {SDL_CONTROLLER_BUTTON_Y, PadButton::Y},
};

KeyCode keyOf(const SDL_KeyboardEvent& event) {
    const auto found = kKeys.find(event.keysym.scancode);
    return found != kKeys.end() ? found->second : KeyCode::None;
}

// Relies on wchar_t having 32 bits, as on Linux, so that the converted bytes can be read as
// char32_t. The length includes the closing zero, which the result needs as its end. An é, two
// bytes in UTF-8, becomes one character.
std::u32string charactersOf(const SDL_TextInputEvent& event) {
    char* text = SDL_iconv_string("WCHAR_T", "UTF-8", event.text, SDL_strlen(event.text) + 1);
    // SDL allocated the text, so SDL_free has to release it. The returned string is a copy made
    // before that; a failed conversion gives an empty string.
    const std::unique_ptr<char32_t, decltype(&SDL_free)> converted(reinterpret_cast<char32_t*>(text),
                                                                   SDL_free);
    return converted ? converted.get() : U"";
}

/// SDL reports what a key typed in an event of its own, right behind the key's.
std::u32string takeTypedText() {
    SDL_Event next;
    // The range spans key presses, key releases and text events, and the peek finds the first of
    // these while passing over others, such as mouse motion. If another key event comes first, the
    // text behind it belongs to that key and is left alone. The peek does not gather new events;
    // it sees only what is already queued.
    if (SDL_PeepEvents(&next, 1, SDL_PEEKEVENT, SDL_KEYDOWN, SDL_TEXTINPUT) != 1 ||
        next.type != SDL_TEXTINPUT)
        return {};
    // The peek left the event in the queue. Unless it is taken out here, it would reach
    // injectSdlEvent() later and its text would be typed twice.
    SDL_PeepEvents(&next, 1, SDL_GETEVENT, SDL_TEXTINPUT, SDL_TEXTINPUT);
    return charactersOf(next.text);
}

/// The first character rides on the key.
void injectTyping(InputSystem& input, KeyCode key, const std::u32string& characters) {
    // A key that types nothing, such as an arrow, still needs its one call. With neither key nor
    // characters, nothing is injected.
    if (characters.empty() && key != KeyCode::None)
        input.injectKeyDown(key);
    // The exchange gives the key to the first character and None to the rest, so that one press
    // does not count as several: key A with the text "xy" becomes (A, x) and (None, y).
    for (const char32_t character : characters)
        input.injectKeyDown(std::exchange(key, KeyCode::None), character);
}

void injectKeyDown(InputSystem& input, const SDL_KeyboardEvent& event) {
    const KeyCode key = keyOf(event);
    // Taken even if the press is then dropped; otherwise the text would stay queued and come in on
    // its own.
    const std::u32string characters = takeTypedText();
    // A repeat for a key that the InputSystem does not hold as down continues a press that it no
    // longer counts, and must not start a new one. Keys without a KeyCode have no such state to
    // ask for, so their repeats still type.
    const bool repeatsDroppedPress = event.repeat && key != KeyCode::None && !input.isKeyDown(key);
    if (!repeatsDroppedPress)
        injectTyping(input, key, characters);
}

void injectPosition(InputSystem& input, int x, int y) {
    input.injectMousePosition({static_cast<float>(x), static_cast<float>(y)});
}

void injectMouseButton(InputSystem& input, const SDL_MouseButtonEvent& event) {
    const auto found = kMouseButtons.find(event.button);
    if (found == kMouseButtons.end())
        return;
    // The position goes first, so that the button acts where the event happened and not at the
    // last motion reported.
    injectPosition(input, event.x, event.y);
    if (event.state == SDL_PRESSED)
        input.injectKeyDown(found->second);
    else
        input.injectKeyUp(found->second);
}

// The event's device number is not looked at, so the buttons of several pads count as those of
// one.
void injectPadButton(InputSystem& input, const SDL_ControllerButtonEvent& event) {
    const auto found = kPadButtons.find(event.button);
    if (found == kPadButtons.end())
        return;
    if (event.state == SDL_PRESSED)
        input.injectPadButtonDown(found->second);
    else
        input.injectPadButtonUp(found->second);
}

} // namespace

void injectSdlEvent(const SDL_Event& event) {
    InputSystem& input = InputSystem::getInstance();
    switch (event.type) {
    case SDL_KEYDOWN:
        return injectKeyDown(input, event.key);
    case SDL_KEYUP:
        // Unlike an unlisted mouse or pad button, an unlisted key is not dropped here but passed
        // on as KeyCode::None.
        return input.injectKeyUp(keyOf(event.key));
    case SDL_TEXTINPUT:
        // Reached only by text that takeTypedText() did not take along with a key, such as that of
        // an input method.
        return injectTyping(input, KeyCode::None, charactersOf(event.text));
    case SDL_MOUSEMOTION:
        // These are positions within the window, not the distance moved.
        return injectPosition(input, event.motion.x, event.motion.y);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        return injectMouseButton(input, event.button);
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        return injectPadButton(input, event.cbutton);
    }
}

} // namespace Loom
