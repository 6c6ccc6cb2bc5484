/*
 * Takes a level from Unloaded through Loading and Ready to Running, and back. loadContents()
 * builds the objects from the saved description if there is one, otherwise from files, and
 * unload() saves that description before it destroys them, so a level is found again as it was
 * left. LevelManager calls enter() once play can begin, and after that updateDelayedCalls() frame
 * by frame.
 */
#include "Loom/Level.h"

#include "Loom/Application.h"
#include "Loom/LevelManager.h"
#include "Loom/Logging.h"
#include "Loom/PropertyTable.h"
#include "Loom/ScriptInterpreter.h"
#include "components/PropertyTexts.h"

#include <OgreTextureManager.h>

namespace Loom {
namespace {

const PropertyTable kProperties = {
    makeBitMaskProperty("WorldGeometryVisibilityFlags", &Level::setWorldGeometryVisibilityFlags,
                        &Level::getWorldGeometryVisibilityFlags, getDefaultFlagNames()),
};

ScriptInterpreter& scripts() {
    return *Application::getInstance().getScriptInterpreter();
}

bool isReleaseLayout() {
    return Application::getInstance().getLoadFromBinaryFiles();
}

} // namespace

// This must stay below kProperties: static objects of one file are initialised in the order of
// their definitions, and the reference is looked up in that table.
Property& Level::WorldGeometryVisibilityFlags = kProperties.getByName("WorldGeometryVisibilityFlags");

Level::Level(const LevelDesc& desc) : Object(desc), GameObjectManager(static_cast<Level&>(*this)) {}

// The components are told which level they leave, so it has to be whole.
Level::~Level() {
    destroyAll();
}

PropertyList Level::getPropertyList() const {
    return kProperties.appendTo(Object::getPropertyList());
}

// The main level loads behind the loading screen, another one without it. A change of the main
// level calls loadContents() directly, as it is behind that screen already and a nested
// runBehindLoadingScreen() would throw.
void Level::load() {
    if (mState != LevelState::Unloaded)
        return;
    LevelManager& levels = LevelManager::getInstance();
    if (levels.getMainLevel() == this)
        levels.runBehindLoadingScreen(this, [this] { loadContents(Arrival::Return); });
    else
        loadContents(Arrival::Return);
}

void Level::loadContents(Arrival arrival) {
    // Tested here too, since a change of the main level does not pass through load(). A level that
    // was loaded beforehand is thus not built twice.
    if (mState != LevelState::Unloaded)
        return;
    mState = LevelState::Loading;
    mArrival = arrival;

    const Ptr<LevelDesc> desc = mSavedDesc ? mSavedDesc : readFiles();
    mEntered = desc->entered;
    mDelayedCalls = desc->delayedCalls;
    // The script file runs on a return as well, when the objects come from mSavedDesc. It runs
    // before they are created, so what it defines is there for them.
    if (mLoadingFromFile)
        runScriptFile();
    createObjects(*desc);
    mState = LevelState::Ready;
}

// A level that is not loaded from files starts with an empty description. If the binary file
// cannot be read, setToDefault() drops whatever had been read up to the failure.
Ptr<LevelDesc> Level::readFiles() const {
    const auto desc = makePtr<LevelDesc>(getName());
    if (!mLoadingFromFile)
        return desc;
    if (!isReleaseLayout())
        desc->addGameObjectsFromSources(OgreResourceLoader());
    else if (!desc->initFromBinFile(getLevelName() + LevelDesc::kBinarySuffix))
        desc->setToDefault();
    return desc;
}

void Level::runScriptFile() const {
    const std::string fileName = getLevelName() + (isReleaseLayout() ? kCompiledScriptSuffix : kScriptSuffix);
    if (OgreResourceLoader().exists(fileName))
        scripts().executeScriptFile(fileName);
}

void Level::createObjects(const LevelDesc& desc) {
    for (const Ptr<GameObjectDesc>& object : desc.gameObjects) {
        // The handler sits inside the loop, so one object that fails is logged and the remaining
        // ones are still made.
        try {
            create(*object)->load();
        } catch (const std::exception& error) {
            logError("Loom::Level::load", "Level '" + getLevelName() + "' cannot make the object '" +
                                              object->name.toString() + "': " + error.what());
        }
    }
}

void Level::unload() {
    if (!isLoaded())
        return;
    // The state has to be captured first: once mState is Unloaded, captureState() returns the old
    // mSavedDesc instead of describing the objects.
    mSavedDesc = captureState();
    mState = LevelState::Unloaded;
    mDelayedCalls.clear();
    // Not destroyAll(), which would also take out the objects that the manager does not own.
    destroyOwnedObjects();
    releaseTextures();
}

// They stay known to OGRE, which loads one again if it is still drawn, as that of a carried item is.
void Level::releaseTextures() const {
    auto* textures = Ogre::TextureManager::getSingletonPtr();
    auto& groups = Ogre::ResourceGroupManager::getSingleton();
    if (!textures || !groups.resourceGroupExists(getLevelName()))
        return;
    const Ogre::StringVectorPtr fileNames = groups.listResourceNames(getLevelName());
    for (const std::string& fileName : *fileNames) {
        // The group lists files of other kinds too. For those no texture is found, and they are
        // skipped.
        if (const Ogre::TexturePtr texture = textures->getByName(fileName, Ogre::RGN_AUTODETECT))
            texture->unload();
    }
}

// For a level that is not loaded this is the state it was left in, or null if it has none.
Ptr<LevelDesc> Level::captureState() const {
    if (!isLoaded())
        return mSavedDesc;
    const auto desc = makePtr<LevelDesc>(getName());
    desc->gameObjects = GameObject::describe(getRootObjects());
    desc->delayedCalls = mDelayedCalls;
    desc->entered = mEntered;
    return desc;
}

void Level::enter() {
    // "first" outranks the manner of arrival: a level that was not entered before the game was
    // saved still gets "first" after that game is loaded.
    const std::string how = !mEntered ? "first" : mArrival == Arrival::LoadedGame ? "loaded" : "return";
    // Both are set before the hook runs. If the script throws, LevelManager::update() finds the
    // level Running and does not enter it again.
    mEntered = true;
    mState = LevelState::Running;

    const std::string hook = getLevelName() + ".onEnter";
    if (scripts().hasFunction(hook))
        scripts().callFunction(hook, {how});
}

// One call a frame, as it may stop the clock or leave the level.
void Level::updateDelayedCalls(float seconds) {
    for (DelayedCall& call : mDelayedCalls)
        call.secondsLeft -= seconds;

    // The most overdue call goes first and the others wait for later frames. With 0.1 and 0.05
    // seconds left, a frame of 0.2 leaves -0.1 and -0.15: the second runs now, the first in the
    // next frame.
    const auto next = std::ranges::min_element(mDelayedCalls, {}, &DelayedCall::secondsLeft);
    if (next == mDelayedCalls.end() || next->secondsLeft > 0)
        return;
    // The call is taken out of the list before it runs, as the script may unload the level, which
    // clears mDelayedCalls.
    const DelayedCall call = std::move(*next);
    mDelayedCalls.erase(next);
    scripts().callFunctionWithValue(call.function, call.argument);
}

} // namespace Loom
