/*
 * Adds reverberation in place. Eight feedback echoes, each fed with the dry sound, are summed, and
 * four diffusers in a row then blur the sum before it is mixed in. The buffer keeps its length, so
 * the caller must leave room for the tail.
 */
#include "Reverb.h"

#include "Instrument.h"

#include <cmath>

namespace Media {
namespace {

// In samples; primes, so that the echoes never pile up.
constexpr size_t kEchoDelays[] = {1931, 2143, 2357, 2591, 2801, 3037, 3259, 3499};
constexpr size_t kDiffuserDelays[] = {601, 467, 331, 211};
constexpr size_t kChannelSpread = 38;

constexpr double kSilence = 0.001;
constexpr float kBrightness = 0.55f;
constexpr float kDiffusion = 0.6f;
constexpr float kEchoLevel = 0.25f;

void addEchoes(const std::vector<float>& dry, size_t delay, std::vector<float>& wet) {
    // Chosen so that an echo falls to kSilence after kReverbSeconds, whatever the delay. A delay
    // of 1931 samples gives about 0.904 for each pass.
    const float feedback = std::pow(kSilence, delay / (kReverbSeconds * kSampleRate));
    std::vector<float> line(delay);
    float dulled = 0;
    for (size_t i = 0; i < dry.size(); ++i) {
        // The slot holds what was stored `delay` samples ago; it must be read before it is
        // overwritten below.
        float& echo = line[i % delay];
        wet[i] += echo * kEchoLevel;
        // A low-pass filter inside the loop: high tones lose more on each pass and die away
        // sooner.
        dulled += kBrightness * (echo - dulled);
        echo = dry[i] + dulled * feedback;
    }
}

// An all-pass filter: it smears the sound in time but leaves the balance of its frequencies alone.
void diffuse(std::vector<float>& samples, size_t delay) {
    std::vector<float> line(delay);
    for (size_t i = 0; i < samples.size(); ++i) {
        const float delayed = line[i % delay];
        line[i % delay] = samples[i] + delayed * kDiffusion;
        samples[i] = delayed - line[i % delay] * kDiffusion;
    }
}

} // namespace

void addReverb(std::vector<float>& samples, float amount, int channel) {
    std::vector<float> wet(samples.size());
    for (size_t delay : kEchoDelays)
        addEchoes(samples, delay + channel * kChannelSpread, wet);
    for (size_t delay : kDiffuserDelays)
        diffuse(wet, delay + channel * kChannelSpread);
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] += wet[i] * amount;
}

} // namespace Media
