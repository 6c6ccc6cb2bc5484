/*
 * Plays effects, one speech, one music track and one ambient track as SoundStreams, and passes the
 * volumes on to them. The play methods go through startStream, which checks the file, opens the
 * output on first need and builds the stream. A Track also keeps a name and reports through two
 * events. update has to be called regularly: it refills the streams, drops those that have ended
 * and fires the stopped events. A sound that cannot play leaves a null stream, and the game goes
 * on.
 */
#include "Loom/SoundManagerOAL.h"

#include "Loom/Logging.h"
#include "Loom/PropertyTable.h"
#include "Loom/ResourceLoader.h"
#include "Loom/SettingsManager.h"
#include "sound/SoundDevice.h"
#include "sound/SoundStream.h"

#include <utility>

namespace Loom {

namespace {

constexpr const char* kSource = "Loom::SoundManagerOAL";
/// One more cuts the oldest short.
constexpr std::size_t kMaxEffects = 32;

std::string getFileName(const ObjectName& sound) {
    return sound.toString() + ".ogg";
}

} // namespace

const ObjectName SoundManagerOAL::EventMusicChanged("EventMusicChanged");
const ObjectName SoundManagerOAL::EventAmbientChanged("EventAmbientChanged");
const ObjectName SoundManagerOAL::EventMusicStopped("EventMusicStopped");
const ObjectName SoundManagerOAL::EventAmbientStopped("EventAmbientStopped");

SoundManagerOAL::SoundManagerOAL()
    : Object(ObjectName("SoundManager")), mMusic{EventMusicChanged, EventMusicStopped},
      mAmbient{EventAmbientChanged, EventAmbientStopped} {
    // The property names here are those that getPropertyList declares, so a rename has to touch
    // both places.
    SettingsManager& settings = SettingsManager::getInstance();
    settings.registerSetting(*this, "MasterVolume", "master_volume", SettingKind::Player,
                             "all sound, 0 to 1");
    settings.registerSetting(*this, "SpeechVolume", "speech_volume", SettingKind::Player, "voices, 0 to 1");
    settings.registerSetting(*this, "MusicVolume", "music_volume", SettingKind::Player, "music, 0 to 1");
    settings.registerSetting(*this, "EffectVolume", "effect_volume", SettingKind::Player,
                             "effects and ambient sound, 0 to 1");
    settings.registerSetting(*this, "Output", "sound_output", SettingKind::Manual,
                             "device, none or loopback");
}

SoundManagerOAL::~SoundManagerOAL() = default;

// Keeps the previous requester, so nested scopes put the outer one back in turn. isPlayable names
// it in the notice about a missing sound.
SoundManagerOAL::RequestedBy::RequestedBy(std::string requester)
    : mPrevious(std::exchange(getInstance().mRequester, std::move(requester))) {}

// Asks for the pointer, since the manager may be gone before the scope ends.
SoundManagerOAL::RequestedBy::~RequestedBy() {
    if (SoundManagerOAL* sounds = getInstancePtr())
        sounds->mRequester = std::move(mPrevious);
}

PropertyList SoundManagerOAL::getPropertyList() const {
    using Self = SoundManagerOAL;
    static const PropertyTable table = {
        makeProperty("MasterVolume", &Self::setMasterVolume, &Self::getMasterVolume),
        makeProperty("SpeechVolume", &Self::setSpeechVolume, &Self::getSpeechVolume),
        makeProperty("MusicVolume", &Self::setMusicVolume, &Self::getMusicVolume),
        makeProperty("EffectVolume", &Self::setEffectVolume, &Self::getEffectVolume),
        makeProperty("Output", &Self::setOutput, &Self::getOutput),
    };
    return table.appendTo(Object::getPropertyList());
}

void SoundManagerOAL::update() {
    std::erase_if(mEffects, [](const auto& effect) { return !effect->update(); });
    if (mSpeech && !mSpeech->update())
        mSpeech.reset();
    updateTrack(mMusic);
    updateTrack(mAmbient);
}

// Sounds

void SoundManagerOAL::play(const ObjectName& name) {
    std::unique_ptr<SoundStream> effect = startStream(name, mEffectVolume, Loop::No);
    if (!effect)
        return;
    // New effects go to the back, so the front is the oldest. One that failed to start has
    // returned above and cuts nothing short.
    if (mEffects.size() == kMaxEffects)
        mEffects.erase(mEffects.begin());
    mEffects.push_back(std::move(effect));
}

float SoundManagerOAL::playSpeech(const ObjectName& name) {
    // Replaces a voice that is still speaking. The length is 0 when no stream could be started.
    mSpeech = startStream(name, mSpeechVolume, Loop::No);
    return mSpeech ? mSpeech->getSeconds() : 0;
}

void SoundManagerOAL::stopSpeech() {
    mSpeech.reset();
}

// Music and ambient sound

void SoundManagerOAL::playMusic(const ObjectName& name, Loop loop) {
    playTrack(mMusic, name, mMusicVolume, loop);
}

void SoundManagerOAL::stopMusic() {
    stopTrack(mMusic);
}

void SoundManagerOAL::playAmbient(const ObjectName& name, Loop loop) {
    playTrack(mAmbient, name, mEffectVolume, loop);
}

void SoundManagerOAL::stopAmbient() {
    stopTrack(mAmbient);
}

void SoundManagerOAL::playTrack(Track& track, const ObjectName& name, float volume, Loop loop) {
    // Asking for the current track again neither restarts it nor fires an event; it just changes
    // whether it loops.
    if (name == track.name) {
        if (track.stream)
            track.stream->setLoop(loop);
        return;
    }

    track.stream = startStream(name, volume, loop);
    // Asked after startStream, which may just have marked the file as damaged. Without an output
    // the name is still kept, so the track counts as current and the changed event fires in a
    // silent game too.
    track.name = isPlayable(name) ? name : ObjectName::EMPTY;
    if (track.name.isValid())
        fire(track.changedEvent);
}

// Fires nothing itself: the event waits for updateTrack, so no handler runs inside the call that
// stops the track. A track without a name has nothing to report.
void SoundManagerOAL::stopTrack(Track& track) {
    if (!track.name.isValid())
        return;
    track.name.clear();
    track.stream.reset();
    track.hasStopped = true;
}

void SoundManagerOAL::updateTrack(Track& track) {
    if (track.stream && !track.stream->update())
        stopTrack(track);
    // Cleared before the event fires, so if a handler stops the track again, the next update
    // reports that too.
    if (std::exchange(track.hasStopped, false))
        fire(track.stoppedEvent);
}

// Volumes

void SoundManagerOAL::setMasterVolume(float volume) {
    setVolume(mMasterVolume, volume);
}

void SoundManagerOAL::setSpeechVolume(float volume) {
    setVolume(mSpeechVolume, volume);
}

void SoundManagerOAL::setMusicVolume(float volume) {
    setVolume(mMusicVolume, volume);
}

void SoundManagerOAL::setEffectVolume(float volume) {
    setVolume(mEffectVolume, volume);
}

// Sets the gain of all running streams anew, because the master volume is a factor in each: master
// 0.5 and music 0.8 give 0.4. Ambient sound follows the effect volume.
void SoundManagerOAL::setVolume(float& volume, float value) {
    volume = Math::clamp(value, 0, 1);

    const auto apply = [this](const std::unique_ptr<SoundStream>& stream, float kindVolume) {
        if (stream)
            stream->setVolume(mMasterVolume * kindVolume);
    };
    apply(mSpeech, mSpeechVolume);
    apply(mMusic.stream, mMusicVolume);
    apply(mAmbient.stream, mEffectVolume);
    for (const auto& effect : mEffects)
        apply(effect, mEffectVolume);
}

// Output

void SoundManagerOAL::renderLoopback(std::span<float> samples) {
    // Silence first, as nothing else writes to the span when there is no device or it is no
    // loopback. This does not open the output; starting a sound does.
    std::ranges::fill(samples, 0.0f);
    if (mDevice)
        mDevice->render(samples);
}

SoundDevice* SoundManagerOAL::getDevice() {
    // The exchange lets the opening be tried once. A failure is logged once and not repeated, and
    // mOutput has no say here after the first call.
    if (!std::exchange(mHasOpenedOutput, true) && mOutput != kNoOutput) {
        mDevice = mOutput == kLoopbackOutput ? SoundDevice::openLoopback(kLoopbackRate)
                                             : SoundDevice::openDefault();
        if (!mDevice)
            logNotice(kSource, "There is no sound device; the game runs silent.");
    }
    return mDevice.get();
}

bool SoundManagerOAL::isPlayable(const ObjectName& name) {
    if (!name.isValid() || mDamaged.contains(name))
        return false;
    if (OgreResourceLoader().exists(getFileName(name)))
        return true;
    // It is looked for again next time: a level may bring it.
    if (mReportedMissing.insert(name).second)
        logNotice(kSource, "There is no sound '" + getFileName(name) + "'" +
                               (mRequester.empty() ? "" : ", which " + mRequester + " asks for") + ".");
    return false;
}

std::unique_ptr<SoundStream> SoundManagerOAL::startStream(const ObjectName& name, float volume, Loop loop) {
    // The file is checked before the device, so a missing sound is reported even when the output
    // is none.
    if (!isPlayable(name) || !getDevice())
        return nullptr;
    try {
        std::string file = OgreResourceLoader().loadRawData(getFileName(name));
        return std::make_unique<SoundStream>(std::move(file), mMasterVolume * volume, loop);
    } catch (const Exception& error) {
        logError(kSource, getFileName(name) + ": " + error.what());
        // Remembered, so that a file that fails to load or decode is logged once and not tried
        // again.
        mDamaged.insert(name);
        return nullptr;
    }
}

} // namespace Loom
