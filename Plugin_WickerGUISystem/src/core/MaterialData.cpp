#include "Wicker/MaterialData.h"

#include <OgreResourceGroupManager.h>
#include <OgreTextureManager.h>

namespace Wicker::GUI {
namespace {

/// False for a texture that was declared in a group which does not, or no longer, hold its file.
bool isUsable(const Ogre::Texture& texture) {
    return texture.isLoaded() || texture.isManuallyLoaded() ||
           Ogre::ResourceGroupManager::getSingleton().resourceExists(texture.getGroup(), texture.getName());
}

Ogre::TexturePtr findOrDeclare(const std::string& name) {
    auto& textures = Ogre::TextureManager::getSingleton();
    if (const Ogre::TexturePtr known = textures.getByName(name, Ogre::RGN_AUTODETECT)) {
        if (isUsable(*known))
            return known;
        textures.remove(known);
    }

    const auto& groups = Ogre::ResourceGroupManager::getSingleton();
    const bool exists = groups.resourceExistsInAnyGroup(name);
    Ogre::TexturePtr texture =
        textures.create(name, exists ? groups.findGroupContainingResource(name) : Ogre::RGN_DEFAULT);
    texture->setNumMipmaps(0); // the GUI never samples them
    return texture;
}

} // namespace

void MaterialData::setTextureName(const std::string& name) {
    mTextureName = name;
    mTexture = name.empty() ? nullptr : findOrDeclare(name);
}

void MaterialData::load() {
    if (isLoaded() || mTextureName.empty())
        return;

    mTexture = findOrDeclare(mTextureName);
    try {
        mTexture->load();
    } catch (...) {
        releaseTexture();
        throw;
    }
}

void MaterialData::unload() {
    if (isLoaded())
        releaseTexture();
}

bool MaterialData::isLoaded() const {
    return mTexture && mTexture->isLoaded();
}

void MaterialData::releaseTexture() {
    // If someone else has removed this texture, its name may be another's by now.
    auto& textures = Ogre::TextureManager::getSingleton();
    if (textures.resourceExists(mTexture->getHandle()))
        textures.remove(mTexture);
    mTexture.reset();
}

} // namespace Wicker::GUI
