#include "sound/SoundDevice.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

namespace Loom {

std::unique_ptr<SoundDevice> SoundDevice::openDefault() {
    return start(alcOpenDevice(nullptr), nullptr);
}

std::unique_ptr<SoundDevice> SoundDevice::openLoopback(int rate) {
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_STEREO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT,
                                 ALC_FLOAT_SOFT,
                                 ALC_FREQUENCY,
                                 rate,
                                 0};
    std::unique_ptr<SoundDevice> device = start(alcLoopbackOpenDeviceSOFT(nullptr), attributes);
    if (device)
        device->mIsLoopback = true;
    return device;
}

std::unique_ptr<SoundDevice> SoundDevice::start(ALCdevice* device, const ALCint* attributes) {
    if (!device)
        return nullptr;
    std::unique_ptr<SoundDevice> started(new SoundDevice(device));
    started->mContext = alcCreateContext(device, attributes);
    if (!started->mContext || !alcMakeContextCurrent(started->mContext))
        return nullptr;
    return started;
}

SoundDevice::~SoundDevice() {
    alcMakeContextCurrent(nullptr);
    if (mContext)
        alcDestroyContext(mContext);
    alcCloseDevice(mDevice);
}

void SoundDevice::render(std::span<float> samples) {
    if (mIsLoopback)
        alcRenderSamplesSOFT(mDevice, samples.data(), static_cast<ALCsizei>(samples.size() / 2));
}

} // namespace Loom
