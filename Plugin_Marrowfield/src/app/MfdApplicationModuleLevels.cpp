/*
 * Carries the player, the game camera and the hidden-object lists through changes of the main
 * level. The module owns the player and its own camera, and a level merely holds pointers to them.
 * onMainLevelAboutToChange() notes in mTravellers which of them exist and takes them out of the
 * old level; onMainLevelChanged() puts them into the new one, installs its hidden-object list and
 * updates the sounds. Lists, music and ambience are all filed under the name of a level.
 */
#include "app/MfdApplicationModule.h"

#include "screens/InGameGUI.h"

#include "Loom/Application.h"
#include "Loom/ClockManager.h"
#include "Loom/ConversationManager.h"
#include "Loom/Cursor.h"
#include "Loom/LevelManager.h"
#include "Loom/Logging.h"
#include "Loom/QuestManager.h"

#include <OgreAny.h>

namespace Mfd {

using enum Loom::ComponentType;

namespace {

constexpr const char* kPlayerName = "hero";
constexpr const char* kCameraName = "gameCamera";

Loom::Level* getMainLevel() {
    return Loom::LevelManager::getInstance().getMainLevel();
}

bool isMadeInCode(const Loom::Level* level) {
    // A null level does not count as made in code, so the start of the first level or the end of
    // the last is handled as an ordinary change.
    return level && !level->isLoadingFromFile();
}

void resetGlobalCount() {
    Loom::Quest* quest = Loom::QuestManager::getInstance().getByName("Global");
    if (quest && quest->hasCustomVariable("Count"))
        quest->setCustomIntVariable("Count", 0);
}

/// Puts an object into the main level that no change of level will destroy.
std::unique_ptr<Loom::GameObject> createLastingObject(const Loom::GameObjectDesc& desc) {
    auto object = std::make_unique<Loom::GameObject>(desc);
    // The returned pointer is the only owner. With the manager owning the object as well, it would
    // be destroyed twice. The level gets the bare pointer, so the caller must keep the object for
    // as long as a level holds it.
    object->setOwnedByManager(false);
    getMainLevel()->add(object->getName(), object.get());
    return object;
}

std::unique_ptr<Loom::GameObject> createGameCamera() {
    auto camera = createLastingObject(Loom::GameObjectDesc(kCameraName));
    camera->addComponent(Transform);
    camera->addComponent(Camera);
    camera->setAny("ShadowDistance", Ogre::Any(10000.0f));
    // Loaded last, when the components and the values that they read are in place.
    camera->load();
    return camera;
}

void makeCameraFollowThePlayer(Loom::GameObject& camera) {
    constexpr int kPriority = 10;

    // A camera that comes with a level may still be steered freely. Both free components go before
    // the follow components are added, so that the two kinds do not steer it together.
    if (camera.hasComponent(FreeCameraController)) {
        camera.removeComponent(FreeCameraController);
        camera.removeComponent(FreeCameraInput);
    }
    camera.addComponent(FollowCameraController);
    camera.addComponent(FollowCameraInput);

    // The player is given by name and not by pointer, so this can be set before a player exists.
    camera.setAny("Player", Ogre::Any(Loom::ObjectName(kPlayerName)));
    camera.setAny("DesiredPitch", Ogre::Any(Ogre::Degree(-10)));
    camera.setAny("DesiredDistance", Ogre::Any(700.0f));
    camera.setAny("SensitivityMotion", Ogre::Any(0.0f));
    camera.setAny("SensitivityRotation", Ogre::Any(Ogre::Vector2::ZERO));
    camera.setAny("NearClipDistance", Ogre::Any(20.0f));
    camera.setBool("InputConnected", true);
    camera.setBool("WorldCollisionEnabled", false);
    camera.set("CameraControllerType", "ManualYaw");
    camera.setBool("MovementCameraDependent", false);
    camera.setPriority(kPriority);
    camera.setClockName(Loom::ClockManager::GameClockName);
}

/// Null when the game has none of that name.
std::unique_ptr<Loom::GameObject> loadCameraRig(const std::string& name) {
    const bool binary = Loom::Application::getInstance().getLoadFromBinaryFiles();
    const std::string fileName = name + (binary ? ".bin" : ".description.xml");
    // A missing rig is no error and leaves no line in the log. "close_cameras" is looked up as
    // "close_cameras.bin" or, in the development layout, as "close_cameras.description.xml".
    if (!Loom::OgreResourceLoader().exists(fileName))
        return nullptr;

    Loom::GameObjectDesc desc;
    // The format has to match the suffix chosen above. A file that cannot be read gives null, like
    // a missing one.
    const bool isRead = binary ? desc.initFromBinFile(fileName) : desc.initFromXmlFile(fileName);
    return isRead ? createLastingObject(desc) : nullptr;
}

} // namespace

// The player and the cameras

void MfdApplicationModule::setPlayer(std::unique_ptr<Loom::GameObject> player) {
    // The assignment destroys the player held before, so pointers to it are stale by the time the
    // event fires. A null player is allowed and is announced as null.
    mPlayer = std::move(player);
    fire(EventPlayerSet, Loom::GameObjectEventArgs(this, mPlayer.get()));
}

void MfdApplicationModule::createPlayer() {
    // The event of setPlayer() fires here, ahead of the components and of load(). Listeners can
    // keep the pointer, but find no components on it yet.
    setPlayer(std::make_unique<Loom::GameObject>(Loom::GameObjectDesc(kPlayerName)));
    mPlayer->setSaveGameBehaviour(Loom::GameObject::SaveGameBehaviour::NeverSaved);
    mPlayer->setOwnedByManager(false);

    mPlayer->addComponent(Transform);
    mPlayer->addComponent(PlayerAction);
    mPlayer->setBool("PlayerActionComponentIsTicking", false);
    mPlayer->addComponent(Talk);
    mPlayer->setAny("TalkColor", Ogre::Any(Ogre::ColourValue(0.9f, 0.9f, 1, 1)));
    mPlayer->set("SpeakerAlias", kPlayerName);
    mPlayer->load();
}

void MfdApplicationModule::setupGameCamera() {
    // Needs a main level. A camera of this name that the level brought along is preferred and set
    // up in place; mGameCamera is then left as it was, and the level's own camera does not travel.
    Loom::GameObject* camera = getMainLevel()->getByName(kCameraName);
    if (!camera) {
        mGameCamera = createGameCamera();
        camera = mGameCamera.get();
    }
    makeCameraFollowThePlayer(*camera);
    getMainLevel()->setActiveCamera(camera);
}

void MfdApplicationModule::createConversationCameras() {
    auto& conversations = Loom::ConversationManager::getInstance();
    // The conversation manager receives a bare pointer while mCameras keeps the ownership. Further
    // entries move just the owning pointers, so the address handed over stays good. Without a rig
    // the manager's setting is left alone.
    if (auto rig = loadCameraRig("close_cameras"))
        conversations.setCloseCameraObject(mCameras.emplace_back(std::move(rig)).get());
    if (auto rig = loadCameraRig("wide_cameras"))
        conversations.setWideCameraObject(mCameras.emplace_back(std::move(rig)).get());
}

// Changes of the main level

bool MfdApplicationModule::onMainLevelAboutToChange(const Loom::EventArgs& args) {
    // The listener points at the hidden-object list of the level being left. It is cleared so that
    // no frame reports to that list before the new level installs its own.
    Wicker::GUI::FrameComponent::DefaultEventListener = nullptr;
    Loom::Cursor::getInstance().setImage(Loom::ObjectName::DEFAULT);

    // Emptied first, so that a change from or to a level made in code leaves both flags false and
    // bringPlayerAndCameraIn() then adds nothing.
    mTravellers = {};
    const auto& change = args.as<Loom::LevelChangeEventArgs>();
    if (isMadeInCode(change.getOldLevel()) || isMadeInCode(change.getNewLevel()))
        Loom::logProgress("Mfd::MfdApplicationModule::onMainLevelAboutToChange",
                          "Entering/leaving a Level created in Code (mesh Viewer, Module Library...)! "
                          "Not transferring game-stuff (player,gameCam)");
    else
        takePlayerAndCameraOut(change.getOldLevel());
    return false;
}

void MfdApplicationModule::takePlayerAndCameraOut(Loom::Level* from) {
    // Set before the null check on purpose of order: with no old level there is nothing to take
    // out, yet a player and camera that exist already still enter the new level.
    mTravellers = {.player = mPlayer != nullptr, .camera = mGameCamera != nullptr};
    if (!from)
        return;
    // A player or camera of the level's own stays there, to be kept with the rest of the level.
    for (const Loom::GameObject* traveller : {mPlayer.get(), mGameCamera.get()}) {
        // Compares the object and not just its name. If the level holds another "hero", removing
        // by name would take out that one.
        if (traveller && from->getByName(traveller->getName()) == traveller)
            from->remove(traveller->getName());
    }
}

// The level has made its objects by now: one of its own of either name is kept.
void MfdApplicationModule::bringPlayerAndCameraIn(Loom::Level* to) {
    // Reading the flags also clears them, so each departure is matched by one arrival at most, and
    // a null level drops them.
    const Travellers travellers = std::exchange(mTravellers, {});
    if (!to)
        return;
    // An object of the level's own under the same name wins. The module's player then stays
    // outside the level and is not resumed, but it is still owned and can enter a later one.
    if (travellers.player && !to->has(mPlayer->getName())) {
        to->add(mPlayer->getName(), mPlayer.get());
        mPlayer->resume();
    }
    if (travellers.camera && !to->has(kCameraName))
        to->add(kCameraName, mGameCamera.get());
}

bool MfdApplicationModule::onMainLevelChanged(const Loom::EventArgs& args) {
    resetGlobalCount();
    // Without a new level the steps for its objects are skipped, while the counter is reset and
    // the sounds are updated all the same.
    if (Loom::Level* level = args.as<Loom::LevelChangeEventArgs>().getNewLevel()) {
        bringPlayerAndCameraIn(level);
        installCurrentHiddenObjectList();
        // Scripts may keep variables on anything that the player can act on.
        for (Loom::Component* interaction : level->getComponents(Interaction))
            interaction->getGameObject()->addComponent(GenericData);
    }
    mSounds.updateMusic();
    mSounds.updateAmbient();
    return false;
}

// Hidden-object lists

HiddenObjectList* MfdApplicationModule::getCurrentHiddenObjectList() {
    // The lookup creates an empty list for a level that has none yet, so null means just that
    // there is no main level.
    return getMainLevel() ? &mHiddenObjectLists[getMainLevel()->getName()] : nullptr;
}

void MfdApplicationModule::installCurrentHiddenObjectList() {
    HiddenObjectList* list = getCurrentHiddenObjectList();
    if (!list)
        return;
    // Frames without a listener of their own report to this list from now on. The list in turn
    // reports to the HUD, or to nobody while there is none.
    Wicker::GUI::FrameComponent::DefaultEventListener = list;
    list->setListener(mHud.get());
    if (mHud)
        mHud->updateEntries(list);
}

void MfdApplicationModule::clearCurrentHiddenObjectList() {
    if (HiddenObjectList* list = getCurrentHiddenObjectList()) {
        list->clear();
        installCurrentHiddenObjectList();
    }
}

void MfdApplicationModule::storeCurrentHiddenObjectList(const Loom::ObjectName& name) {
    // Copies the list, so later finds in the level do not change the stored one. Stored lists
    // share the map with those of the levels: storing under the name of a level replaces that
    // level's list.
    if (const HiddenObjectList* list = getCurrentHiddenObjectList())
        mHiddenObjectLists[name] = *list;
}

void MfdApplicationModule::restoreHiddenObjectList(const Loom::ObjectName& name) {
    // Searched with find(), because the index operator would add an empty list for an unknown name
    // and the current list would be overwritten with it.
    const auto stored = mHiddenObjectLists.find(name);
    if (stored == mHiddenObjectLists.end() || !getMainLevel())
        return;
    *getCurrentHiddenObjectList() = stored->second;
    // The assignment has replaced the contents of the list in place, so the listener is set again
    // and the HUD shows the restored entries.
    installCurrentHiddenObjectList();
}

void MfdApplicationModule::setHiddenObjectLists(const HiddenObjectListMap& lists) {
    // The caller may pass the module's own map, which needs no copy.
    if (&lists != &mHiddenObjectLists)
        mHiddenObjectLists = HiddenObjectListMap(lists);
    // Replacing the map can destroy the list that the frames report to, so the pointers are set
    // anew at once.
    installCurrentHiddenObjectList();
}

// Music and ambience

void MfdApplicationModule::setMusicForLevel(const Loom::ObjectName& level, const Loom::ObjectName& music,
                                            bool loop) {
    mSounds.setMusic(level, {music, loop});
}

void MfdApplicationModule::setAmbientForLevel(const Loom::ObjectName& level, const Loom::ObjectName& sound,
                                              bool loop) {
    mSounds.setAmbient(level, {sound, loop});
}

void MfdApplicationModule::setCurrentMusic(const Loom::ObjectName& music, bool loop) {
    // With no main level there is no name to file the music under, and the call is ignored.
    if (const Loom::Level* level = getMainLevel())
        setMusicForLevel(level->getName(), music, loop);
}

void MfdApplicationModule::setCurrentAmbient(const Loom::ObjectName& sound, bool loop) {
    if (const Loom::Level* level = getMainLevel())
        setAmbientForLevel(level->getName(), sound, loop);
}

} // namespace Mfd
