#include "Theora/TheoraVideoManager.h"

#include <OgreExternalTextureSourceManager.h>
#include <OgrePlugin.h>
#include <OgreRoot.h>

namespace Ogre {

namespace {

class TheoraVideoPlugin : public Plugin {
public:
    const String& getName() const override { return mSource.getPluginStringName(); }

    void install() override {
        ExternalTextureSourceManager::getSingleton().setExternalTextureSource(TheoraVideoManager::kSourceName,
                                                                              &mSource);
    }
    void initialise() override {}
    /// While the render system can still free the textures.
    void shutdown() override { mSource.shutDown(); }
    void uninstall() override { mSource.shutDown(); }

private:
    TheoraVideoManager mSource;
};

/// OGRE has no way to unregister a texture source, so it lives as long as the library.
TheoraVideoPlugin gPlugin;

} // namespace

extern "C" void dllStartPlugin() {
    Root::getSingleton().installPlugin(&gPlugin);
}

extern "C" void dllStopPlugin() {
    Root::getSingleton().uninstallPlugin(&gPlugin);
}

} // namespace Ogre
