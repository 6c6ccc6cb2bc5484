#pragma once

#include <cstdint>

namespace Loom {

/// A key by its place on the keyboard (its PC scan code, named as on a US layout), or a mouse button.
enum class KeyCode : std::uint32_t {
    None = 0,
    // clang-format off
    Escape = 0x01, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9, Digit0,
    Minus = 0x0C, Equals, Backspace,
    Tab = 0x0F, Q, W, E, R, T, Y, U, I, O, P, LeftBracket, RightBracket, Return,
    LeftControl = 0x1D, A, S, D, F, G, H, J, K, L, Semicolon, Apostrophe, Grave,
    LeftShift = 0x2A, Backslash, Z, X, C, V, B, N, M, Comma, Period, Slash, RightShift,
    LeftAlt = 0x38, Space,
    F1 = 0x3B, F2, F3, F4, F5, F6, F7, F8, F9, F10,
    F11 = 0x57, F12,
    NumpadEnter = 0x9C, RightControl,
    RightAlt = 0xB8,
    Home = 0xC7, Up, PageUp,
    Left = 0xCB,
    Right = 0xCD,
    End = 0xCF, Down, PageDown, Insert, Delete,
    MouseLeft = 0xEE, MouseMiddle, MouseRight,
    // clang-format on
    /// The game pad's A button.
    PadConfirm = 0xF4,
};

constexpr bool isMouseButton(KeyCode key) {
    return key == KeyCode::MouseLeft || key == KeyCode::MouseMiddle || key == KeyCode::MouseRight;
}

/// The bits of a modifier mask.
namespace KeyModifier {
inline constexpr unsigned None = 0;
inline constexpr unsigned Control = 1;
inline constexpr unsigned Alt = 2;
inline constexpr unsigned Shift = 4;
} // namespace KeyModifier

/// A game pad's button, as its bit in the pad's button mask.
enum class PadButton : std::uint32_t {
    Up = 0x0001,
    Down = 0x0002,
    Left = 0x0004,
    Right = 0x0008,
    Start = 0x0010,
    Back = 0x0020,
    LeftShoulder = 0x0100,
    RightShoulder = 0x0200,
    A = 0x1000,
    B = 0x2000,
    X = 0x4000,
    Y = 0x8000,
};

} // namespace Loom
