/*
 * Works out which music and ambience the main level should have, and asks the sound manager for
 * them. A script's choice for the level comes first, then either the built-in tables or silence,
 * depending on the fallback. Nothing here remembers what is playing: engine events and the setters
 * lead back to the two update methods, which decide afresh from the level, the active game state
 * and the visible frames. Only a room's frame being shown starts its ambience directly.
 */
#include "app/LevelSounds.h"

#include "app/GameConstants.h"
#include "app/MfdApplicationModule.h"

#include "Loom/GameStateManager.h"
#include "Loom/LevelManager.h"
#include "Loom/SoundManagerOAL.h"
#include "Wicker/ShapeManager.h"

#include <algorithm>

namespace Mfd {

using Loom::SoundManagerOAL;

namespace {

constexpr const char* kMenuMusic = "music_menu";
constexpr const char* kLevelMusic = "atmosfear_10_fiction_loop";
constexpr const char* kLevelsWithMusic[] = {"forest", "room", "pool", "silo", "diner", "cellar", "hub"};

constexpr struct {
    const char* level;
    const char* ambience;
} kLevelAmbiences[] = {
    {"forest", "atmo_forest"},
    {"car", "atmo_car"},
    {"office_foyer", "atmo_office_foyer"},
    {"office", "atmo_office"},
    {"psychologist", "atmo_psychologist"},
    {"pathology", "atmo_pathology"},
    {"pool", "atmo_pool"},
    {"diner", "atmo_diner"},
    {"house", "atmo_house"},
    {"hub", "atmo_hub"},
};

/// A frame that is shown over a level's scene, and sounds different from it.
struct Room {
    const char* level;
    const char* frame;
    const char* ambience;
};

constexpr Room kRooms[] = {
    {"forest", "frame_room", "atmo_room"},         {"forest", "frame_room_vision", "atmo_room"},
    {"pool", "frame_silo_main", "atmo_silo"},      {"pool", "frame_silo_vision", "atmo_silo"},
    {"house", "frame_cellar_main", "atmo_cellar"}, {"house", "frame_cellar_vision", "atmo_cellar"},
};

// Goes by the frame's name alone, whatever the main level is. Null for a shape that is not a room,
// which the event handlers then ignore.
const Room* findRoom(const Loom::Object& frame) {
    for (const Room& room : kRooms)
        if (frame.getNameAsString() == room.frame)
            return &room;
    return nullptr;
}

// A level outside the list gets silence, not an empty name: "car" gives kStop, so music from the
// level before does not run on.
Loom::ObjectName getBuiltInMusic(const Loom::ObjectName& level) {
    return std::ranges::count(kLevelsWithMusic, level.toString()) > 0 ? kLevelMusic : LevelSound::kStop;
}

/// Empty for a level in which whatever is playing goes on.
Loom::ObjectName getBuiltInAmbience(const Loom::ObjectName& level) {
    // Rooms come before the level's own entry, or they would never be heard: in "house" with
    // "frame_cellar_main" visible the result is "atmo_cellar", not "atmo_house".
    for (const Room& room : kRooms)
        if (level == room.level && Wicker::GUI::ShapeManager::getInstance().isShapeVisible(room.frame))
            return room.ambience;
    for (const auto& entry : kLevelAmbiences)
        if (level == entry.level)
            return entry.ambience;
    return Loom::ObjectName::EMPTY;
}

// A chosen kStop is a valid name too, so a script's silence wins over the built-in sound. What is
// built in comes back with flag false, and so relies on the stopped events to be started again.
LevelSound choose(const LevelSound& chosen, LevelSounds::Fallback fallback, const Loom::ObjectName& builtIn) {
    if (chosen.name.isValid())
        return chosen;
    return {fallback == LevelSounds::Fallback::Silence ? LevelSound::kStop : builtIn};
}

// A main level may be set without being loaded yet; both cases give null.
const Loom::Level* getLoadedMainLevel() {
    const Loom::Level* level = Loom::LevelManager::getInstance().getMainLevel();
    return level && level->isLoaded() ? level : nullptr;
}

std::string describe(const Loom::Level& level) {
    return "the level '" + level.getNameAsString() + "'";
}

bool isMenuActive() {
    const Loom::GameState* state = Loom::GameStateManager::getInstance().getActiveGameState();
    return state && state->getName() == GameStateName::kMenu;
}

} // namespace

LevelSounds::LevelSounds(const MfdApplicationModule& module) : mModule(module) {
    using Loom::Object;
    mConnections = {
        Object::Subscribe(Wicker::GUI::Shape::EventShown, this, &LevelSounds::onShapeShown),
        Object::Subscribe(Wicker::GUI::Shape::EventHidden, this, &LevelSounds::onShapeHidden),
        Object::Subscribe(Loom::GameStateManager::EventGameStateActivated, this,
                          &LevelSounds::onGameStateActivated),
    };
}

// Needs the sound manager's instance, unlike the constructor's subscriptions. Each call adds
// another pair of connections.
void LevelSounds::listenToSoundManager() {
    auto& sounds = SoundManagerOAL::getInstance();
    mConnections.push_back(
        sounds.subscribe(SoundManagerOAL::EventMusicStopped, this, &LevelSounds::onMusicStopped));
    mConnections.push_back(
        sounds.subscribe(SoundManagerOAL::EventAmbientStopped, this, &LevelSounds::onAmbientStopped));
}

void LevelSounds::updateMusic(Fallback fallback) {
    const Loom::Level* level = getLoadedMainLevel();
    if (!level)
        return;

    auto& sounds = SoundManagerOAL::getInstance();
    // Has a name so that it lasts until the method returns, across the calls that follow.
    const SoundManagerOAL::RequestedBy asker(describe(*level));
    // A menu opened over a running game keeps the level's music; the menu's own plays only when no
    // game is in progress.
    if (isMenuActive() && !mModule.isGameInProgress()) {
        sounds.playMusic(kMenuMusic);
        return;
    }
    // The lookup adds an empty entry for a level without a choice. It counts as no choice, but
    // shows up in getMusicMap().
    const LevelSound music = choose(mMusic[level->getName()], fallback, getBuiltInMusic(level->getName()));
    if (music.name == LevelSound::kStop)
        sounds.stopMusic();
    else
        sounds.playMusic(music.name, SoundManagerOAL::Loop{music.flag});
}

void LevelSounds::updateAmbient(Fallback fallback) {
    const Loom::Level* level = getLoadedMainLevel();
    // While the menu is active the ambience stays as it is; onGameStateActivated() catches up when
    // play returns.
    if (!level || isMenuActive())
        return;

    auto& sounds = SoundManagerOAL::getInstance();
    const SoundManagerOAL::RequestedBy asker(describe(*level));
    const LevelSound ambient =
        choose(mAmbient[level->getName()], fallback, getBuiltInAmbience(level->getName()));
    // Three outcomes: kStop silences, a name plays, and an empty name, as for "silo" with no
    // choice and no room shown, leaves the current sound alone.
    if (ambient.name == LevelSound::kStop)
        sounds.stopAmbient();
    else if (ambient.name.isValid())
        sounds.playAmbient(ambient.name, SoundManagerOAL::Loop{ambient.flag});
}

void LevelSounds::setMusic(const Loom::ObjectName& level, const LevelSound& music) {
    mMusic[level] = music;
    // Updates the main level, whichever level was set. With this fallback, an empty choice for the
    // main level stops the music here instead of calling up the built-in one.
    updateMusic(Fallback::Silence);
}

void LevelSounds::setAmbient(const Loom::ObjectName& level, const LevelSound& ambient) {
    mAmbient[level] = ambient;
    updateAmbient(Fallback::Silence);
}

void LevelSounds::restore(const LevelSoundMap& music, const LevelSoundMap& ambient,
                          const std::optional<Loom::ObjectName>& playingAmbient) {
    // Both maps have to be in place before the updates, which read them.
    mMusic = music;
    mAmbient = ambient;
    updateAmbient();
    updateMusic();

    const Loom::Level* level = getLoadedMainLevel();
    // Goes on only where updateAmbient() found neither a choice nor a built-in ambience and so
    // left the sound alone. Otherwise the saved sound would replace the one just started.
    if (!playingAmbient || !level || isMenuActive() || mAmbient[level->getName()].name.isValid() ||
        getBuiltInAmbience(level->getName()).isValid())
        return;
    auto& sounds = SoundManagerOAL::getInstance();
    const SoundManagerOAL::RequestedBy asker(describe(*level));
    if (playingAmbient->isValid())
        sounds.playAmbient(*playingAmbient);
    else
        sounds.stopAmbient();
}

void LevelSounds::clear() {
    mMusic.clear();
    mAmbient.clear();
}

bool LevelSounds::onShapeShown(const Loom::EventArgs& args) {
    if (const Room* room = findRoom(*args.getSender())) {
        const SoundManagerOAL::RequestedBy asker("the frame '" + std::string(room->frame) + "'");
        SoundManagerOAL::getInstance().playAmbient(room->ambience);
    }
    return false;
}

// No earlier sound is put back. The choice is made anew, so a script's choice, or another room
// still visible, comes before the level's own ambience.
bool LevelSounds::onShapeHidden(const Loom::EventArgs& args) {
    if (findRoom(*args.getSender()))
        updateAmbient();
    return false;
}

bool LevelSounds::onGameStateActivated(const Loom::EventArgs& args) {
    if (args.as<Loom::ObjectEventArgs>().getObject()->getName() == GameStateName::kPlay)
        updateAmbient();
    return false;
}

bool LevelSounds::onMusicStopped(const Loom::EventArgs&) {
    updateMusic();
    return false;
}

bool LevelSounds::onAmbientStopped(const Loom::EventArgs&) {
    updateAmbient();
    return false;
}

} // namespace Mfd
