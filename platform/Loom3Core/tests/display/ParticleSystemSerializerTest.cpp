/*
 * Feeds a script with two particle systems, one with a quota and one empty, to the serializer and
 * looks both up as templates in OGRE's ParticleSystemManager.
 */
#include "Loom/ParticleSystemSerializer.h"
#include "support/EngineTest.h"

#include <OgreIteratorWrappers.h>
#include <OgreParticleSystem.h>
#include <OgreParticleSystemManager.h>

namespace {

using ParticleSystemSerializerTest = EngineTest;

TEST_F(ParticleSystemSerializerTest, EachSystemBecomesATemplate) {
    // The quota of 7 differs from OGRE's default of 10, so the last check shows that it was read.
    writeResource("particles.bin", "particle_system sparks\n{\n quota 7\n}\nparticle_system smoke\n{\n}\n");
    options.displayMode = Loom::DisplayMode::Window; // OGRE compiles scripts only with a render system
    start();
    Loom::ParticleSystemSerializer().importParticleSystems(
        Ogre::ResourceGroupManager::getSingleton().openResource("particles.bin", "General"), "General");

    auto& particles = Ogre::ParticleSystemManager::getSingleton();
    ASSERT_TRUE(particles.getTemplate("sparks") && particles.getTemplate("smoke"));
    EXPECT_EQ(particles.getTemplate("sparks")->getParticleQuota(), 7u);
}

} // namespace
