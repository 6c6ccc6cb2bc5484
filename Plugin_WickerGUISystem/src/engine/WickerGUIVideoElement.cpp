/*
 * Shows a Theora clip inside a GUI window. play() has the external texture source put a clip on
 * the one shared material, then hangs a picture frame with the clip's texture in the window's own
 * frame. stop() lets go of the picture and its image set before the texture they show, and it runs
 * ahead of a new clip, a new frame and destruction. Pausing acts on the clip, so it has an effect
 * only after play() has made one.
 */
#include "Wicker/WickerGUIVideoElement.h"

#include "Loom/Logging.h"
#include "Theora/TheoraVideoManager.h"
#include "Wicker/FrameDesc.h"
#include "Wicker/ImageSetManager.h"

#include <OgreExternalTextureSourceManager.h>
#include <OgreMaterialManager.h>
#include <OgreTechnique.h>

namespace Wicker::GUI {
namespace {

constexpr const char* kMaterialName = "Loom/TheoraVideoPlayer/Play";
constexpr const char* kGroupName = "General";

// The clip's texture is 4/3 as high as the picture, which lies at its top.
constexpr auto kPictureSize = Loom::UVector2::relative(1, 1.333f);
// A texture 1.333 frames high, centred on the frame, sticks out by 0.333 / 2, about 0.1667, above
// and below. Moving it down by that much brings the two top edges together.
constexpr auto kPicturePosition = Loom::UVector2::relative(0, 0.16666f);

/// Null when the video plug-in is not loaded.
Ogre::TheoraVideoManager* findVideoSource() {
    return dynamic_cast<Ogre::TheoraVideoManager*>(
        Ogre::ExternalTextureSourceManager::getSingleton().getExternalTextureSource(
            Ogre::TheoraVideoManager::kSourceName));
}

/// Gives the material the one texture unit that every clip uses.
void prepareMaterial() {
    // Creates only what is lacking, so it can run before each clip without piling up techniques,
    // passes or texture units.
    auto& materials = Ogre::MaterialManager::getSingleton();
    Ogre::MaterialPtr material = materials.getByName(kMaterialName, kGroupName);
    if (!material)
        material = materials.create(kMaterialName, kGroupName);
    if (material->getNumTechniques() == 0)
        material->createTechnique()->createPass();
    if (Ogre::Pass* pass = material->getTechnique(0)->getPass(0); pass->getNumTextureUnitStates() == 0)
        pass->createTextureUnitState();
}

} // namespace

WickerGUIVideoElement::WickerGUIVideoElement(const Loom::ObjectDesc& desc) : WickerGUIWindow(desc) {
    init(desc.name);
}

WickerGUIVideoElement::~WickerGUIVideoElement() {
    // The base destructor destroys the frame that the picture hangs in, so the picture has to go
    // first.
    stop();
}

void WickerGUIVideoElement::init(const Loom::ObjectName& windowName) {
    stop();
    createFrame("VideoFrame/" + windowName.toString(), FrameDesc::TypeName);
    if (findVideoSource())
        return;

    // The exception is built for its formatted description and is never thrown. The window exists
    // without video, and the failure surfaces as an exception in play().
    const Ogre::ItemIdentityException error(
        Ogre::Exception::ERR_ITEM_NOT_FOUND,
        "Error grabbing Plugin_TheoraVideoSystem. Added in plugins.cfg file?", "MovieLogic::initialise",
        "src/WickerGUIVideoElement", __LINE__);
    Loom::logError("Wicker::GUI::WickerGUIVideoElement::init", error.getFullDescription());
}

void WickerGUIVideoElement::play() {
    // There is one material, and so one clip. Whoever shows its texture lets go of it first.
    static Loom::WeakRef<WickerGUIVideoElement> lastToPlay;
    // The reference is weak, so an element destroyed since then is skipped. It may also be this
    // element, which then restarts with a new clip.
    if (lastToPlay)
        lastToPlay->stop();
    lastToPlay = this;

    createClip();
    // createClip() asks for a clip that starts paused, so it has to be set going here.
    setPaused(false);
    createPicture();

    setPosition(Loom::UVector2::ZERO);
    frame().setSize(Loom::UVector2::pixels(Loom::Rect2D{mClip->getWidth(), mClip->getHeight()}.asVector2()));
    setBackgroundEnabled(true);
    setBackgroundColor(Ogre::ColourValue::Black);
}

void WickerGUIVideoElement::createClip() {
    if (Ogre::TheoraVideoManager* source = findVideoSource()) {
        prepareMaterial();
        source->setInputName(mFileName);
        source->setPlayMode(Ogre::TextureEffectPause);
        // Technique 0, pass 0 and texture unit 0 are the ones that prepareMaterial() has made sure
        // of.
        source->setTextureTecPassStateLevel(0, 0, 0);
        source->createDefinedTexture(kMaterialName, kGroupName);
        mClip = source->getMaterialNameClip(kMaterialName);
    }
    // play() and createPicture() use mClip unchecked and rely on this exception.
    if (!mClip)
        OGRE_EXCEPT(Ogre::Exception::ERR_ITEM_NOT_FOUND, "Clip not found", "MovieLogic::playMovie");
}

void WickerGUIVideoElement::createPicture() {
    // The texture's name also names the picture and its image set. It is kept because stop() needs
    // it to destroy the image set.
    mImageSetName = mClip->getTextureName();
    mPicture.create(mImageSetName, FrameDesc::TypeName);
    frame().addChild(mPicture);
    mPicture->setBackgroundEnabled(false);
    mPicture->setImageSetName(mImageSetName);
    mPicture->setPivotAlignment(eAlignment::Center);
    mPicture->setSize(kPictureSize);
    mPicture->setPosition(kPicturePosition);
}

void WickerGUIVideoElement::stop() {
    mPicture.reset();
    // The exchange empties the name, so a second stop() does not ask for the same image set again.
    if (auto* imageSets = ImageSetManager::getInstancePtr(); imageSets && mImageSetName.isValid())
        imageSets->destroyImageSet(std::exchange(mImageSetName, {}));
    if (mClip)
        findVideoSource()->destroyAdvancedTexture(kMaterialName, kGroupName);
    mPaused = true;
}

void WickerGUIVideoElement::pause() {
    setPaused(!mPaused);
}

void WickerGUIVideoElement::unpause() {
    setPaused(false);
}

void WickerGUIVideoElement::setPaused(bool paused) {
    // mPaused changes only together with a clip, so toggling without one leaves it as it was.
    if (!mClip)
        return;
    mClip->changePlayMode(paused ? Ogre::TextureEffectPause : Ogre::TextureEffectPlay_ASAP);
    mPaused = paused;
}

} // namespace Wicker::GUI
