#pragma once

#include <OgrePrerequisites.h>

#include <string>

namespace Loom {

/// Reads a game's precompiled particle systems: all its OGRE particle scripts, joined into one file.
class ParticleSystemSerializer {
public:
    /// Each system becomes a template of OGRE's particle system manager.
    void importParticleSystems(Ogre::DataStreamPtr stream, const std::string& group) const;
};

} // namespace Loom
