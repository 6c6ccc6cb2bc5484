#pragma once

namespace Ogre {

/// What a game can set about the nodes of a zoned 3D scene. A flat scene has none.
struct ZoneTreeSceneNode {
    static bool ZONE_TREE_CULLING_ENABLED;
};

} // namespace Ogre
