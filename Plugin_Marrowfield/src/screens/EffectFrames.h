#pragma once

#include "Wicker/OwnedShape.h"

#include <array>

namespace Mfd {

/// Two pictures that spin against each other and fade, over some point of the scene. They are made on first
/// use, and outlive whichever shape they hang under.
class EffectFrames {
public:
    struct Layer {
        const char* shapeName;
        const char* image;
        float startScale;
        float endScale;
        /// For the scale and the fade.
        float seconds;
    };

    using Layers = std::array<Layer, 2>;

    explicit EffectFrames(const Layers& layers) : mLayers(layers) {}

    void play(Wicker::GUI::Shape& parent, const Loom::UVector2& position);
    /// Takes the frames out of the shape tree.
    void detach();

private:
    Wicker::GUI::Frame& getOrCreateFrame(std::size_t layer);

    Layers mLayers;
    std::array<Wicker::GUI::OwnedShape<Wicker::GUI::Frame>, 2> mFrames;
};

} // namespace Mfd
