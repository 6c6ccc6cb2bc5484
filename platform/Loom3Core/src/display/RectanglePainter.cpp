/*
 * Draws each rectangle at once through the scene manager, outside its render queues, with one
 * material and one quad that all calls share. The constructor sets the blending, depth and
 * culling, which stay the same; draw() replaces the colours, the texture and the corners, so
 * nothing carries over from the call before.
 */
#include "display/RectanglePainter.h"

#include <OgreMaterialManager.h>
#include <OgreRectangle2D.h>
#include <OgreSceneManager.h>
#include <OgreTechnique.h>

namespace Loom {

RectanglePainter::RectanglePainter(Ogre::SceneManager& scene, Ogre::Viewport& viewport)
    : mScene(scene), mViewport(viewport),
      mRectangle(std::make_unique<Ogre::Rectangle2D>(/*texture coordinates*/ true)),
      mMaterial(Ogre::MaterialManager::getSingleton().create("Loom/Rectangle", Ogre::RGN_INTERNAL)) {
    mMaterial->setSceneBlending(Ogre::SBT_TRANSPARENT_ALPHA);
    // Without depth, the order of the calls decides: a later rectangle covers an earlier one.
    mMaterial->setDepthCheckEnabled(false);
    mMaterial->setDepthWriteEnabled(false);
    mMaterial->setCullingMode(Ogre::CULL_NONE);
    mMaterial->setAmbient(Ogre::ColourValue::Black);
    mMaterial->load();
}

RectanglePainter::~RectanglePainter() = default;

void RectanglePainter::draw(const Ogre::FloatRect& area, const Ogre::ColourValue& colour,
                            const Ogre::TexturePtr& texture) {
    // With no light, a lit surface has its emissive colour and its diffuse alpha.
    Ogre::Pass* pass = mMaterial->getTechnique(0)->getPass(0);
    pass->setSelfIllumination(colour);
    pass->setDiffuse(0, 0, 0, colour.a);
    pass->removeAllTextureUnitStates();
    if (texture) {
        Ogre::TextureUnitState* unit = pass->createTextureUnitState();
        unit->setTexture(texture);
        unit->setTextureAddressingMode(Ogre::TAM_CLAMP);
    }

    // Fractions run from 0 to 1 with y downwards, the corners from -1 to 1 with y upwards. The top
    // quarter, {0, 0, 1, 0.25}, becomes left -1, top 1, right 1, bottom 0.5. The identity matrices
    // below leave these values as they are.
    mRectangle->setCorners(2 * area.left - 1, 1 - 2 * area.top, 2 * area.right - 1, 1 - 2 * area.bottom);
    Ogre::RenderOperation operation;
    mRectangle->getRenderOperation(operation);
    mScene.manualRender(&operation, pass, &mViewport, Ogre::Affine3::IDENTITY, Ogre::Affine3::IDENTITY,
                        Ogre::Matrix4::IDENTITY);
}

} // namespace Loom
