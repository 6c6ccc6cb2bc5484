#pragma once

#include "Loom/SoundManagerOAL.h"
#include "sound/VorbisDecoder.h"

#include <AL/al.h>

#include <array>

namespace Loom {

/// One sound that plays from its construction to its end or destruction, decoded a little ahead.
class SoundStream {
public:
    /// Takes an Ogg Vorbis file; throws when it is none. A SoundDevice must be open.
    SoundStream(std::string file, float volume, SoundManagerOAL::Loop loop);
    SoundStream(const SoundStream&) = delete;
    SoundStream& operator=(const SoundStream&) = delete;
    ~SoundStream();

    float getSeconds() const { return mDecoder.getSeconds(); }
    void setVolume(float volume);
    void setLoop(SoundManagerOAL::Loop loop) { mLoop = loop; }

    /// Decodes more. False once all has been heard.
    bool update();

private:
    void queue(ALuint buffer);

    VorbisDecoder mDecoder;
    SoundManagerOAL::Loop mLoop;
    ALuint mSource = 0;
    std::array<ALuint, 8> mBuffers{}; // together about two seconds, to outlast a slow frame
};

} // namespace Loom
