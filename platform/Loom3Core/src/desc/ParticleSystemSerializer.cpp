#include "Loom/ParticleSystemSerializer.h"

// The manager's header does not stand alone.
#include <OgreIteratorWrappers.h>
#include <OgreParticleSystem.h>

#include <OgreParticleSystemManager.h>

namespace Loom {

void ParticleSystemSerializer::importParticleSystems(Ogre::DataStreamPtr stream,
                                                     const std::string& group) const {
    Ogre::ParticleSystemManager::getSingleton().parseScript(stream, group);
}

} // namespace Loom
