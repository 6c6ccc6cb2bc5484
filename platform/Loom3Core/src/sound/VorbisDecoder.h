#pragma once

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <cstdint>
#include <span>
#include <string>

namespace Loom {

/// Decodes an Ogg Vorbis file that is held in memory.
class VorbisDecoder {
public:
    /// Throws unless the bytes are Vorbis in mono or stereo.
    explicit VorbisDecoder(std::string bytes);
    VorbisDecoder(const VorbisDecoder&) = delete;
    VorbisDecoder& operator=(const VorbisDecoder&) = delete;
    ~VorbisDecoder();

    bool isStereo() const { return mChannels == 2; }
    int getRate() const { return mRate; }
    float getSeconds() const { return mSeconds; }

    /// Fills the span with interleaved samples and returns how many; fewer than fit only at the end.
    std::size_t read(std::span<std::int16_t> samples);
    void rewind();

private:
    static std::size_t readBytes(void* target, std::size_t size, std::size_t count, void* decoder);
    static int seekBytes(void* decoder, ogg_int64_t offset, int origin);
    static long tellBytes(void* decoder);

    std::string mBytes;
    std::size_t mPosition = 0;
    OggVorbis_File mFile{};
    int mChannels = 0;
    int mRate = 0;
    float mSeconds = 0;
};

} // namespace Loom
