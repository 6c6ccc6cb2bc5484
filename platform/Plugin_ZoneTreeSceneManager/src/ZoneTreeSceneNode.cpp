/*
 * Defines the one culling switch, shared program-wide and initially on.
 */
#include "ZoneTree/ZoneTreeSceneNode.h"

namespace Ogre {

bool ZoneTreeSceneNode::ZONE_TREE_CULLING_ENABLED = true;

} // namespace Ogre
