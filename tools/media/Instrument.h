#pragma once

#include <array>
#include <string_view>
#include <vector>

namespace Media {

constexpr int kSampleRate = 44100;

/// A sound made of sine partials and of noise round the note's pitch. Times are in seconds.
struct Instrument {
    struct Partial {
        double ratio = 0; ///< to the note's frequency
        double level = 0;
    };

    std::string_view name;
    double attack = 0;
    double decay = 0; ///< until the fundamental has fallen to 1/e, higher partials sooner; 0 sustains
    double release = 0;
    double vibrato = 0; ///< share of the frequency
    double noise = 0;
    std::array<Partial, 6> partials{};

    /// Null for an unknown name.
    static const Instrument* find(std::string_view name);

    /// One note, its release included.
    std::vector<float> play(double frequency, double seconds) const;
};

} // namespace Media
