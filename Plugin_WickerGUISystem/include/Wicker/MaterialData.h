#pragma once

#include <OgreSharedPtr.h>

#include <string>

namespace Wicker::GUI {

/// A texture by name, from whichever resource group has it, loaded on demand.
class MaterialData {
public:
    MaterialData() = default;
    explicit MaterialData(const std::string& textureName) { setTextureName(textureName); }

    /// Finds the texture or declares it, without loading it.
    void setTextureName(const std::string& name);

    /// Also brings back a texture that went with its resource group. Throws OGRE's exception when the
    /// file is missing or damaged.
    void load();
    /// Takes a loaded texture out of the texture manager. The name stays, for the next load().
    void unload();
    bool isLoaded() const;
    /// A texture is named that load() would bring in.
    bool needsLoading() const { return !mTextureName.empty() && !isLoaded(); }

    /// Null without a name, and after unload().
    const Ogre::TexturePtr& getTexture() const { return mTexture; }

private:
    void releaseTexture();

    Ogre::TexturePtr mTexture;
    std::string mTextureName;
};

} // namespace Wicker::GUI
