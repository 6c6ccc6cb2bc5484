#pragma once

#include "Loom/Object.h"
#include "Loom/Singleton.h"

#include <memory>
#include <set>
#include <span>
#include <string>
#include <vector>

namespace Loom {

class SoundDevice;
class SoundStream;

/// Plays sounds, one voice, one piece of music and one ambient sound at a time, through OpenAL.
///
/// A sound named N is the resource "N.ogg". One that is missing is logged once and plays as silence. Without
/// a sound device everything works as usual, except that nothing is heard and no track ends by itself.
class SoundManagerOAL : public Object, public Singleton<SoundManagerOAL> {
public:
    /// The values of the setting "sound_output".
    static constexpr const char* kDeviceOutput = "device";
    static constexpr const char* kNoOutput = "none";
    /// Nothing is heard; the sound is fetched with renderLoopback().
    static constexpr const char* kLoopbackOutput = "loopback";
    static constexpr int kLoopbackRate = 44100;

    enum class Loop : bool { No, Yes };

    /// Another track has started.
    static const ObjectName EventMusicChanged;
    static const ObjectName EventAmbientChanged;
    /// Fired once, by the update after a track has ended or was stopped; not when it was replaced.
    static const ObjectName EventMusicStopped;
    static const ObjectName EventAmbientStopped;

    /// While it lives, the line that a missing sound logs names what asked for it, such as "forest.lua:17".
    class RequestedBy {
    public:
        explicit RequestedBy(std::string requester);
        ~RequestedBy();
        RequestedBy(const RequestedBy&) = delete;
        RequestedBy& operator=(const RequestedBy&) = delete;

    private:
        std::string mPrevious;
    };

    SoundManagerOAL();
    ~SoundManagerOAL() override;

    PropertyList getPropertyList() const override;

    /// Keeps the sounds fed and fires the stopped events. The application calls it once a frame.
    void update();

    /// An effect, over whatever else plays.
    void play(const ObjectName& name);

    /// Replaces the voice that is speaking. Returns the length in seconds; 0 when nothing will be heard.
    float playSpeech(const ObjectName& name);
    void stopSpeech();

    /// Asking for what already plays does not restart it; anything else replaces it.
    void playMusic(const ObjectName& name, Loop loop = Loop::No);
    void stopMusic();
    /// Empty during silence.
    const ObjectName& getCurrentMusic() const { return mMusic.name; }

    void playAmbient(const ObjectName& name, Loop loop = Loop::No);
    void stopAmbient();
    const ObjectName& getCurrentAmbient() const { return mAmbient.name; }

    // From 0 to 1; they act at once. The ambient sound counts as an effect.
    void setMasterVolume(float volume);
    float getMasterVolume() const { return mMasterVolume; }
    void setSpeechVolume(float volume);
    float getSpeechVolume() const { return mSpeechVolume; }
    void setMusicVolume(float volume);
    float getMusicVolume() const { return mMusicVolume; }
    void setEffectVolume(float volume);
    float getEffectVolume() const { return mEffectVolume; }

    /// The output is opened by the first sound; a change after that has no effect.
    void setOutput(const std::string& output) { mOutput = output; }
    const std::string& getOutput() const { return mOutput; }

    /// Mixes the next stretch of sound as interleaved stereo. Silence unless the output is the loopback.
    void renderLoopback(std::span<float> samples);

private:
    struct Track {
        const ObjectName& changedEvent;
        const ObjectName& stoppedEvent;
        ObjectName name{};
        std::unique_ptr<SoundStream> stream{}; // null without a device
        bool hasStopped = false;               // and the event is still to be fired
    };

    SoundDevice* getDevice();
    bool isPlayable(const ObjectName& name);
    std::unique_ptr<SoundStream> startStream(const ObjectName& name, float volume, Loop loop);
    void playTrack(Track& track, const ObjectName& name, float volume, Loop loop);
    void stopTrack(Track& track);
    void updateTrack(Track& track);
    void setVolume(float& volume, float value);

    std::string mOutput = kDeviceOutput;
    bool mHasOpenedOutput = false;
    std::unique_ptr<SoundDevice> mDevice; // outlives the streams
    std::vector<std::unique_ptr<SoundStream>> mEffects;
    std::unique_ptr<SoundStream> mSpeech;
    Track mMusic;
    Track mAmbient;
    std::set<ObjectName> mDamaged;
    std::set<ObjectName> mReportedMissing;
    std::string mRequester; // of the sounds asked for now; empty when unknown

    float mMasterVolume = 1;
    float mSpeechVolume = 1;
    float mMusicVolume = 1;
    float mEffectVolume = 1;
};

} // namespace Loom
