#pragma once

#include <cstdint>

namespace Loom {

/// The id of a kind of component. Plug-ins may register factories under further numbers.
enum class ComponentType : std::uint32_t {
    Transform = 0,
    Entity = 1,
    Light = 2,
    ParticleSystem = 3,
    Camera = 4,
    FreeCameraController = 8,
    FreeCameraInput = 9,
    GenericData = 25,
    Talk = 26,
    Interaction = 27,
    PlayerAction = 28,
    FollowCameraController = 30,
    FollowCameraInput = 31,
    Item = 35,
    ObjectInventory = 51,
    GUIFrame = 58,
    GUISlideShowFrame = 59,
    GUITextFrame = 60,
};

} // namespace Loom
