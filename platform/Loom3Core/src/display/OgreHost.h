#pragma once

#include <OgrePrerequisites.h>

#include <filesystem>
#include <memory>
#include <string>

namespace Loom {

/// OGRE's root with the picture codecs, logging to a file.
class OgreHost {
public:
    explicit OgreHost(const std::filesystem::path& logFile);
    ~OgreHost();

    Ogre::Root& getRoot() const { return *mRoot; }
    /// One of OGRE's own, such as "RenderSystem_GL".
    void loadPlugin(const std::string& name);

private:
    std::unique_ptr<Ogre::LogManager> mLogs;
    std::unique_ptr<Ogre::Root> mRoot;
};

} // namespace Loom
