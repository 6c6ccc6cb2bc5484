/*
 * Plays one decoded file through an OpenAL source that is fed from a set of buffers. The
 * constructor fills and queues them, update refills those that were played, and the sound is over
 * when none is left in the queue.
 */
#include "sound/SoundStream.h"

namespace Loom {

namespace {

// 12288 stereo frames, or 0.256 seconds at 48000 Hz. An even number keeps left and right samples
// paired.
constexpr std::size_t kSamplesPerBuffer = 24 * 1024;

ALint getSourceValue(ALuint source, ALenum parameter) {
    ALint value = 0;
    alGetSourcei(source, parameter, &value);
    return value;
}

} // namespace

SoundStream::SoundStream(std::string file, float volume, SoundManagerOAL::Loop loop)
    : mDecoder(std::move(file)), mLoop(loop) {
    alGenSources(1, &mSource);
    alGenBuffers(static_cast<ALsizei>(mBuffers.size()), mBuffers.data());
    setVolume(volume);
    for (const ALuint buffer : mBuffers)
        queue(buffer);
    alSourcePlay(mSource);
}

SoundStream::~SoundStream() {
    // A buffer cannot be deleted while a source still holds it, so the source goes first.
    alDeleteSources(1, &mSource);
    alDeleteBuffers(static_cast<ALsizei>(mBuffers.size()), mBuffers.data());
}

void SoundStream::setVolume(float volume) {
    alSourcef(mSource, AL_GAIN, volume);
}

bool SoundStream::update() {
    // Asked first: a source that has stopped counts even what is queued after that as played.
    const bool hasRunDry = getSourceValue(mSource, AL_SOURCE_STATE) != AL_PLAYING;

    for (ALint played = getSourceValue(mSource, AL_BUFFERS_PROCESSED); played > 0; --played) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(mSource, 1, &buffer);
        queue(buffer);
    }

    if (getSourceValue(mSource, AL_BUFFERS_QUEUED) == 0)
        return false;
    // The queue ran out before this update; it is filled again, but the source does not resume by
    // itself.
    if (hasRunDry)
        alSourcePlay(mSource);
    return true;
}

void SoundStream::queue(ALuint buffer) {
    std::array<std::int16_t, kSamplesPerBuffer> samples;
    std::size_t count = mDecoder.read(samples);
    // Tried once more from the start. A file without samples still gives 0 and is not queued, so
    // even a looping one ends.
    if (count == 0 && mLoop == SoundManagerOAL::Loop::Yes) {
        mDecoder.rewind();
        count = mDecoder.read(samples);
    }
    if (count == 0)
        return;

    alBufferData(buffer, mDecoder.isStereo() ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples.data(),
                 static_cast<ALsizei>(count * sizeof(samples[0])), mDecoder.getRate());
    alSourceQueueBuffers(mSource, 1, &buffer);
}

} // namespace Loom
