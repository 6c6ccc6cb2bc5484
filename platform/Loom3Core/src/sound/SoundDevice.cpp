#include "sound/SoundDevice.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>
#include <dlfcn.h>

#include <cstdlib>

namespace Loom {
namespace {

using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int error,
                                  const char* format, ...);

void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

/// Where there is no sound device, OpenAL and the ALSA library that it loads would print each failed try on
/// the terminal; the log says it once. OpenAL reads its log level when it is first called, and its own
/// setting, when there is one, holds. ALSA is loaded here to be told, and stays loaded.
void quietenSoundLibraries() {
    [[maybe_unused]] static const bool quietened = [] {
        setenv("ALSOFT_LOGLEVEL", "0", /*overwrite*/ 0);
        if (void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL)) {
            using SetHandler = int (*)(AlsaErrorHandler);
            if (const auto setHandler =
                    reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler")))
                setHandler(ignoreAlsaError);
        }
        return true;
    }();
}

} // namespace

std::unique_ptr<SoundDevice> SoundDevice::openDefault() {
    quietenSoundLibraries();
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
    quietenSoundLibraries();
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
