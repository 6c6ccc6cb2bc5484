#pragma once

#include <OgreVector.h>

#include <cstdint>

namespace Wicker::GUI {

/// Moves or colours the corners of a run of glyphs.
struct TextEffect {
    /// The animated types move by a wave: value * sin(seconds * frequency + x * offsetFactor).
    enum class Type {
        OffsetX,
        OffsetXY,
        OffsetY,
        AnimX,
        AnimY,
        /// The jumps take the wave's absolute value.
        AnimXJump,
        AnimYJump,
        AnimXJumpNeg,
        AnimYJumpNeg,
        /// At random, by up to the value each way.
        AnimNoise,
        /// Replaces the alpha too.
        Color,
    };

    static constexpr int kToTheEnd = 0;

    Type type = Type::AnimY;
    /// Pixels; for Color, packed ARGB.
    int value = 0;
    /// The y of OffsetXY.
    int secondValue = 0;
    /// Radians a second.
    float frequency = 1;
    /// Radians a pixel.
    float offsetFactor = 0;
    /// The first and the last position. Positions count the bytes of the shown text from 1.
    int start = 0;
    int end = kToTheEnd;

    /// Moves with time, so that a text that shows it has to be drawn anew every frame.
    bool isAnimated() const {
        return type != Type::OffsetX && type != Type::OffsetXY && type != Type::OffsetY &&
               type != Type::Color;
    }
    bool covers(int position) const { return start <= position && (position <= end || end == kToTheEnd); }
    /// The corner is in the text frame's own pixels; the colour is a vertex colour.
    void apply(Ogre::Vector2& corner, std::uint32_t& colour) const;
};

} // namespace Wicker::GUI
