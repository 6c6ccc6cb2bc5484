#include "Theora/TheoraVideoManager.h"

#include <OgreExternalTextureSourceManager.h>

namespace {

/// OGRE has no way to unregister a texture source, so it lives as long as the library.
Ogre::TheoraVideoManager gSource;

} // namespace

extern "C" void dllStartPlugin() {
    Ogre::ExternalTextureSourceManager::getSingleton().setExternalTextureSource(
        Ogre::TheoraVideoManager::kSourceName, &gSource);
}

extern "C" void dllStopPlugin() {
    gSource.shutDown();
}
