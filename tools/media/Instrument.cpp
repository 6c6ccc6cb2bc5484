/*
 * Synthesizes notes from a fixed table of instruments. A note is a sum of sine partials plus
 * filtered noise, shaped by a decay and by ramps at both ends. The noise generator starts from the
 * same seed for each note, so equal arguments give equal samples.
 */
#include "Instrument.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace Media {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
constexpr double kVibratoRate = 4.8;
constexpr double kNoiseDamping = 0.35;

// Values follow the order of the fields in Instrument. Attack and release must be above 0, since
// play divides by them; partials that are not listed keep level 0 and are skipped.
constexpr Instrument kInstruments[] = {
    {"bell", 0.003, 1.1, 2.5, 0, 0, {{{1, 1}, {2.004, 0.22}, {4.02, 0.12}, {5.43, 0.04}}}},
    {"harp", 0.005, 0.9, 1.5, 0, 0, {{{1, 1}, {2, 0.42}, {3, 0.2}, {4, 0.08}, {5, 0.04}, {6, 0.015}}}},
    {"piano",
     0.006,
     1.8,
     0.6,
     0,
     0,
     {{{1, 0.7}, {1.0012, 0.3}, {2.001, 0.38}, {3.004, 0.14}, {4.01, 0.07}, {5.02, 0.03}}}},
    {"pad",
     1.2,
     0,
     1.8,
     0.001,
     0,
     {{{0.998, 0.4}, {1.002, 0.3}, {2.003, 0.16}, {1.996, 0.12}, {3.001, 0.07}, {4.005, 0.03}}}},
    {"flute", 0.11, 0, 0.25, 0.004, 0.04, {{{1, 0.8}, {2, 0.16}, {3, 0.06}}}},
    {"bass", 0.02, 2.5, 0.5, 0, 0, {{{1, 1}, {2, 0.35}, {3, 0.1}}}},
    {"wood", 0.001, 0.035, 0.2, 0, 0.5, {{{1, 1}, {2.57, 0.45}, {4.2, 0.2}}}},
    {"wind", 1.5, 0, 2, 0, 1, {}},
};

// Rises from 0 to 1 with level ends, so ramps begin and stop without a click. Outside that range
// it holds 0 or 1.
double smoothStep(double x) {
    x = std::clamp(x, 0.0, 1.0);
    return x * x * (3 - 2 * x);
}

/// White noise through a resonant band-pass filter, about as loud at any pitch.
class NoiseBand {
public:
    // The step reaches its limit of 1 at about 7019 Hz; higher notes get the same band.
    explicit NoiseBand(double frequency) : mStep(std::min(1.0, kTurn * frequency / kSampleRate)) {}

    double next() {
        const double white = 2.0 * mRandom() / mRandom.max() - 1;
        mLow += mStep * mBand;
        mBand += mStep * (white - mLow - kNoiseDamping * mBand);
        // A lower step lets a narrower band through, which would be quieter; dividing by its root
        // makes up for that.
        return mBand * kNoiseDamping / std::sqrt(mStep);
    }

private:
    std::minstd_rand mRandom;
    double mStep;
    double mLow = 0;
    double mBand = 0;
};

} // namespace

// The pointer leads into the static table, so it stays valid and nobody has to free it.
const Instrument* Instrument::find(std::string_view name) {
    const auto found = std::ranges::find(kInstruments, name, &Instrument::name);
    return found == std::end(kInstruments) ? nullptr : found;
}

std::vector<float> Instrument::play(double frequency, double seconds) const {
    // The release comes on top of the length: a harp note of 0.5 seconds takes 2 seconds, or 88200
    // samples.
    std::vector<float> samples(static_cast<size_t>((seconds + release) * kSampleRate));
    NoiseBand band(frequency);
    double phase = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        const double time = static_cast<double>(i) / kSampleRate;
        const double age = decay > 0 ? time / decay : 0;
        // The phase is summed up rather than computed from the time, so that vibrato bends the
        // pitch without jumps in the wave.
        phase += kTurn * frequency / kSampleRate * (1 + vibrato * std::sin(kTurn * kVibratoRate * time));

        double value = noise * band.next() * std::exp(-age);
        // Partials from half the sample rate up would fold back as false lower tones. The bell's
        // ratio of 5.43 drops out above about 4060 Hz.
        for (const Partial& partial : partials)
            if (partial.level > 0 && partial.ratio * frequency < kSampleRate / 2)
                value += partial.level * std::sin(phase * partial.ratio) * std::exp(-age * partial.ratio);
        // The second ramp stays at 1 until `seconds` have passed, then falls to 0 over the
        // release. A note shorter than its attack never reaches full level.
        samples[i] = static_cast<float>(value * smoothStep(time / attack) *
                                        smoothStep(1 - (time - seconds) / release));
    }
    return samples;
}

} // namespace Media
