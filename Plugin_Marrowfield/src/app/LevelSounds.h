#pragma once

#include "Loom/Object.h"

#include <map>
#include <optional>
#include <vector>

namespace Mfd {

class MfdApplicationModule;

/// What a script chose for a level.
struct LevelSound {
    /// As the name: silence.
    static constexpr const char* kStop = "stop";

    /// Empty when nothing was chosen.
    Loom::ObjectName name;
    /// Whether the sound repeats without a gap; without, it is started again when it has ended.
    bool flag = false;

    bool operator==(const LevelSound&) const = default;
};

/// By the name of the level.
using LevelSoundMap = std::map<Loom::ObjectName, LevelSound>;

/// Keeps the music and the ambience in step with the main level, the menu and the room that is shown.
class LevelSounds {
public:
    /// What a level plays for which nothing was chosen.
    enum class Fallback { BuiltIn, Silence };

    explicit LevelSounds(const MfdApplicationModule& module);

    /// From then on, a level's sound starts again whenever it has stopped.
    void listenToSoundManager();

    /// These do nothing while no main level is loaded.
    void updateMusic(Fallback fallback = Fallback::BuiltIn);
    void updateAmbient(Fallback fallback = Fallback::BuiltIn);

    void setMusic(const Loom::ObjectName& level, const LevelSound& music);
    void setAmbient(const Loom::ObjectName& level, const LevelSound& ambient);

    const LevelSoundMap& getMusicMap() const { return mMusic; }
    const LevelSoundMap& getAmbientMap() const { return mAmbient; }
    /// Replaces all choices, and plays what follows from them. Where the main level leaves its ambience to
    /// whatever plays, `playingAmbient` plays, the ambience of the moment of the save (empty: silence);
    /// without it, what plays goes on.
    void restore(const LevelSoundMap& music, const LevelSoundMap& ambient,
                 const std::optional<Loom::ObjectName>& playingAmbient);
    /// What is playing goes on.
    void clear();

private:
    bool onShapeShown(const Loom::EventArgs& args);
    bool onShapeHidden(const Loom::EventArgs& args);
    bool onGameStateActivated(const Loom::EventArgs& args);
    bool onMusicStopped(const Loom::EventArgs&);
    bool onAmbientStopped(const Loom::EventArgs&);

    const MfdApplicationModule& mModule;
    LevelSoundMap mMusic;
    LevelSoundMap mAmbient;
    std::vector<Loom::ConnectionPtr> mConnections;
};

} // namespace Mfd
