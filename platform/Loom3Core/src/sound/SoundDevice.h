#pragma once

#include <AL/alc.h>

#include <memory>
#include <span>

namespace Loom {

/// An open OpenAL device whose context is the current one.
class SoundDevice {
public:
    // Null when it cannot be opened.
    static std::unique_ptr<SoundDevice> openDefault();
    static std::unique_ptr<SoundDevice> openLoopback(int rate);

    SoundDevice(const SoundDevice&) = delete;
    SoundDevice& operator=(const SoundDevice&) = delete;
    ~SoundDevice();

    /// Mixes interleaved stereo. Only a loopback device does; another leaves the samples alone.
    void render(std::span<float> samples);

private:
    explicit SoundDevice(ALCdevice* device) : mDevice(device) {}

    static std::unique_ptr<SoundDevice> start(ALCdevice* device, const ALCint* attributes);

    ALCdevice* mDevice;
    ALCcontext* mContext = nullptr;
    bool mIsLoopback = false;
};

} // namespace Loom
