#pragma once

#include <OgreCommon.h>
#include <OgreSharedPtr.h>

#include <memory>

namespace Ogre {
class Rectangle2D;
}

namespace Loom {

/// Draws single blended rectangles straight into a viewport.
class RectanglePainter {
public:
    RectanglePainter(Ogre::SceneManager& scene, Ogre::Viewport& viewport);
    ~RectanglePainter();

    /// The area is in fractions of the viewport. The colour tints the texture, which may be null.
    void draw(const Ogre::FloatRect& area, const Ogre::ColourValue& colour, const Ogre::TexturePtr& texture);

private:
    Ogre::SceneManager& mScene;
    Ogre::Viewport& mViewport;
    std::unique_ptr<Ogre::Rectangle2D> mRectangle;
    Ogre::MaterialPtr mMaterial;
};

} // namespace Loom
