#include "display/OgreHost.h"

#include <OgreLogManager.h>
#include <OgreRoot.h>
#include <dlfcn.h>

namespace Loom {

OgreHost::OgreHost(const std::filesystem::path& logFile) : mLogs(std::make_unique<Ogre::LogManager>()) {
    mLogs->createLog(logFile, /*defaultLog*/ true, /*debuggerOutput*/ false);
    mRoot = std::make_unique<Ogre::Root>(/*plug-in list*/ "", /*configuration*/ "", /*log*/ "");
    loadPlugin("Codec_FreeImage");
}

OgreHost::~OgreHost() = default;

void OgreHost::loadPlugin(const std::string& name) {
    const std::string path = LOOM_OGRE_PLUGIN_DIR "/" + name + ".so";
    mRoot->loadPlugin(path);

    // Kept for the life of the process: each reload of the libraries under it uses up static thread-local
    // storage, and after a few starts there is none left.
    if (void* library = dlopen(path.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE))
        dlclose(library);
}

} // namespace Loom
