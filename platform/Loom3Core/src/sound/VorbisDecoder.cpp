/*
 * Feeds an Ogg Vorbis file in memory to libvorbisfile, through callbacks that act like fread,
 * fseek and ftell on mBytes and mPosition.
 */
#include "sound/VorbisDecoder.h"

#include "Loom/Exception.h"

#include <bit>

namespace Loom {

VorbisDecoder::VorbisDecoder(std::string bytes) : mBytes(std::move(bytes)) {
    // The library keeps this pointer for the callbacks, so the object must stay at its address.
    // There is no close callback, as mBytes owns the data.
    if (ov_open_callbacks(this, &mFile, nullptr, 0, {readBytes, seekBytes, nullptr, tellBytes}) != 0)
        throw Exception("not an Ogg Vorbis file");

    const vorbis_info& info = *ov_info(&mFile, 0);
    mChannels = info.channels;
    mRate = static_cast<int>(info.rate);
    mSeconds = static_cast<float>(ov_time_total(&mFile, -1));
    if (mChannels > 2) {
        // The destructor does not run when the constructor throws, so the file is released here.
        ov_clear(&mFile);
        throw Exception("more than two channels");
    }
}

VorbisDecoder::~VorbisDecoder() {
    ov_clear(&mFile);
}

std::size_t VorbisDecoder::read(std::span<std::int16_t> samples) {
    constexpr int kBigEndian = std::endian::native == std::endian::big;
    constexpr int kSampleSize = sizeof(std::int16_t);
    constexpr int kSigned = 1;

    std::size_t count = 0;
    // ov_read may give less than was asked for, so it is called until the span is full; 4096 bytes
    // count as 2048 samples. After OV_HOLE, a gap in the data, reading can go on.
    while (count < samples.size()) {
        const auto rest = samples.subspan(count);
        const long size =
            ov_read(&mFile, reinterpret_cast<char*>(rest.data()), static_cast<int>(rest.size_bytes()),
                    kBigEndian, kSampleSize, kSigned, nullptr);
        if (size > 0)
            count += size / kSampleSize;
        else if (size != OV_HOLE)
            break;
    }
    return count;
}

void VorbisDecoder::rewind() {
    ov_pcm_seek(&mFile, 0);
}

std::size_t VorbisDecoder::readBytes(void* target, std::size_t size, std::size_t count, void* decoder) {
    auto& self = *static_cast<VorbisDecoder*>(decoder);
    // Copies less near the end of the bytes. It would throw for a position past the end, which
    // seekBytes refuses to set.
    const std::size_t copied = self.mBytes.copy(static_cast<char*>(target), size * count, self.mPosition);
    self.mPosition += copied;
    return copied / size;
}

int VorbisDecoder::seekBytes(void* decoder, ogg_int64_t offset, int origin) {
    auto& self = *static_cast<VorbisDecoder*>(decoder);
    const std::size_t base = origin == SEEK_SET   ? 0
                             : origin == SEEK_CUR ? self.mPosition
                                                  : self.mBytes.size();
    // A negative offset wraps round and the sum wraps back: 100 and -30 give 70, while 100 and
    // -130 give a huge value, which is refused.
    const std::size_t position = base + static_cast<std::size_t>(offset);
    if (position > self.mBytes.size())
        return -1;
    self.mPosition = position;
    return 0;
}

long VorbisDecoder::tellBytes(void* decoder) {
    return static_cast<long>(static_cast<VorbisDecoder*>(decoder)->mPosition);
}

} // namespace Loom
