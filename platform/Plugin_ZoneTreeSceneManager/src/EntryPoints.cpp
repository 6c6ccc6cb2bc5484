/*
 * Ties the life of the one material reference manager to the plug-in's start and stop.
 */
#include "ZoneTree/MaterialReferenceManager.h"

#include <memory>

namespace {

std::unique_ptr<Ogre::MaterialReferenceManager> gManager;

} // namespace

extern "C" void dllStartPlugin() {
    gManager = std::make_unique<Ogre::MaterialReferenceManager>();
}

extern "C" void dllStopPlugin() {
    gManager.reset();
}
