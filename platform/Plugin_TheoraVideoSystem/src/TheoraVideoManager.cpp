/*
 * Keeps one clip for each material and drives them all from the engine's RenderTask, whose updates
 * carry the seconds to move on by. The connections to that task are renewed with each new clip and
 * dropped with the last one. When the task is about to be destroyed, clips and connections go
 * together.
 */
#include "Theora/TheoraVideoManager.h"

#include "Loom/Logging.h"
#include "Loom/TaskManager.h"

#include <OgreMaterialManager.h>
#include <OgreTechnique.h>

namespace Ogre {

TheoraVideoManager::TheoraVideoManager() {
    mPluginName = "TheoraVideoSystem";
}

TheoraVideoManager::~TheoraVideoManager() = default;

bool TheoraVideoManager::initialise() {
    return true;
}

void TheoraVideoManager::shutDown() {
    mConnections.clear();
    mClips.clear();
}

void TheoraVideoManager::createDefinedTexture(const String& materialName, const String& group) {
    // Comes before the new file is opened, so a bad file leaves the material blank and without a
    // clip, and the new texture can take the name that the old one gives back.
    destroyAdvancedTexture(materialName, group);

    std::unique_ptr<TheoraVideoClip> clip;
    try {
        clip = std::make_unique<TheoraVideoClip>(getInputName(), group);
    } catch (const Loom::Exception& error) {
        Loom::logError("Ogre::TheoraVideoManager::createDefinedTexture",
                       getInputName() + ": " + error.what());
        return;
    }

    clip->changePlayMode(getPlayMode());
    // Without such a unit the clip is still kept and plays, and getMaterialNameClip() finds it.
    if (TextureUnitState* unit = findTextureUnit(materialName, group))
        unit->setTexture(clip->getTexture());
    mClips[materialName] = std::move(clip);
    followEngine();
}

void TheoraVideoManager::destroyAdvancedTexture(const String& materialName, const String& group) {
    if (mClips.erase(materialName) == 0)
        return;
    // The unit holds the texture too, so it is blanked to let go of it.
    if (TextureUnitState* unit = findTextureUnit(materialName, group))
        unit->setBlank();
    if (mClips.empty())
        mConnections.clear();
}

TheoraVideoClip* TheoraVideoManager::getMaterialNameClip(const String& materialName) const {
    const auto found = mClips.find(materialName);
    return found != mClips.end() ? found->second.get() : nullptr;
}

void TheoraVideoManager::followEngine() {
    Loom::Task* task = Loom::TaskManager::getInstance().getByName("RenderTask", Loom::IfMissing::Throw);
    // Assigning drops the earlier connections, so a second clip does not make onFrame() run twice
    // in a frame.
    mConnections = {
        task->subscribe(Loom::Task::EventUpdated, this, &TheoraVideoManager::onFrame),
        task->subscribe(Loom::Task::EventAboutToBeDestroyed, this, &TheoraVideoManager::onRenderingEnds),
    };
}

/// OGRE stops its plug-ins only when the texture manager is gone.
bool TheoraVideoManager::onRenderingEnds(const Loom::EventArgs&) {
    // A clip's destructor calls the TextureManager, so the clips have to go while that still
    // exists.
    shutDown();
    return false;
}

bool TheoraVideoManager::onFrame(const Loom::EventArgs& args) {
    for (const auto& [materialName, clip] : mClips)
        clip->update(args.as<Loom::FloatEventArgs>().getValue());
    return false;
}

TextureUnitState* TheoraVideoManager::findTextureUnit(const String& materialName, const String& group) const {
    const auto at = [](const auto& list, int index) {
        // A negative level becomes a huge std::size_t, so it gives null just like one that is too
        // high.
        return static_cast<std::size_t>(index) < list.size() ? list[index] : nullptr;
    };
    const MaterialPtr material = MaterialManager::getSingleton().getByName(materialName, group);
    const Technique* technique = material ? at(material->getTechniques(), mTechniqueLevel) : nullptr;
    const Pass* pass = technique ? at(technique->getPasses(), mPassLevel) : nullptr;
    return pass ? at(pass->getTextureUnitStates(), mStateLevel) : nullptr;
}

} // namespace Ogre
