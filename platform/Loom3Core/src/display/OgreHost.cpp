#include "display/OgreHost.h"

#include <OgreLogManager.h>
#include <OgreRoot.h>

namespace Loom {

OgreHost::OgreHost(const std::filesystem::path& logFile) : mLogs(std::make_unique<Ogre::LogManager>()) {
    mLogs->createLog(logFile, /*defaultLog*/ true, /*debuggerOutput*/ false);
    mRoot = std::make_unique<Ogre::Root>(/*plug-in list*/ "", /*configuration*/ "", /*log*/ "");
    loadPlugin("Codec_FreeImage");
}

OgreHost::~OgreHost() = default;

void OgreHost::loadPlugin(const std::string& name) {
    mRoot->loadPlugin(LOOM_OGRE_PLUGIN_DIR "/" + name + ".so");
}

} // namespace Loom
