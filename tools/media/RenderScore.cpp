// Usage: render-score SCORE OUTPUT
// Writes the sound as raw samples: 32-bit floats, stereo, 44100 a second.

#include "Reverb.h"
#include "Score.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iostream>

namespace Media {
namespace {

using Stereo = std::array<std::vector<float>, 2>;

// About 66 dB below full scale.
constexpr float kInaudible = 0.0005f;

// At a tempo of 72, 3 beats last 2.5 seconds.
double secondsOf(const Score& score, double beats) {
    return beats * 60 / score.tempo;
}

size_t samplesOf(double seconds) {
    return static_cast<size_t>(seconds * kSampleRate);
}

// Notes may overlap and come in any order, as each is added at its own start and the buffers grow
// when needed.
Stereo mix(const Score& score) {
    Stereo sound;
    for (const Score::Note& note : score.notes) {
        const std::vector<float> samples =
            note.instrument->play(note.frequency, secondsOf(score, note.length));
        const size_t start = samplesOf(secondsOf(score, note.start));
        // Keeps the total power the same wherever the note sits. A pan of -0.3 gives factors of
        // 1.14 on the left and 0.84 on the right.
        const double gains[] = {note.gain * std::sqrt(1 - note.pan), note.gain * std::sqrt(1 + note.pan)};
        for (int channel : {0, 1}) {
            // The added silence is room for the reverberation, which addReverb writes without
            // lengthening the buffer. Both channels get the same size, on which render relies when
            // it pairs their samples.
            sound[channel].resize(
                std::max(sound[channel].size(), start + samples.size() + samplesOf(kReverbSeconds)));
            for (size_t i = 0; i < samples.size(); ++i)
                sound[channel][start + i] += samples[i] * gains[channel];
        }
    }
    return sound;
}

// Adds what lies beyond `length` to the beginning, going round as often as it takes: with a length
// of 100, sample 250 lands on 50. A shorter sound is filled up with silence.
void wrapRound(std::vector<float>& samples, size_t length) {
    for (size_t i = length; i < samples.size(); ++i)
        samples[i % length] += samples[i];
    samples.resize(length);
}

std::vector<float> render(const Score& score) {
    Stereo sound = mix(score);
    for (int channel : {0, 1}) {
        // Comes before the wrapping, so that a loop's reverberation also runs on into its
        // beginning.
        addReverb(sound[channel], score.reverb, channel);
        if (score.loop)
            wrapRound(sound[channel], samplesOf(secondsOf(score, score.beats)));
    }

    std::vector<float> frames;
    for (size_t i = 0; i < sound[0].size(); ++i)
        frames.insert(frames.end(), {sound[0][i], sound[1][i]});

    // One factor for both channels keeps their balance. It is worked out last, because
    // reverberation and wrapping change the peak.
    const auto [lowest, highest] = std::ranges::minmax(frames);
    for (float& sample : frames)
        sample *= score.peak / std::max(-lowest, highest);
    // Trims the quiet end, but not of a loop, whose length must match its beats. The test for an
    // odd size removes a left sample along with its right one, so whole frames remain.
    while (!score.loop && !frames.empty() && (frames.size() % 2 != 0 || std::abs(frames.back()) < kInaudible))
        frames.pop_back();
    return frames;
}

} // namespace
} // namespace Media

int main(int argc, char** argv) try {
    if (argc != 3)
        throw std::runtime_error("usage: render-score SCORE OUTPUT");
    const std::vector<float> frames = Media::render(Media::Score::read(argv[1]));
    std::ofstream output(argv[2], std::ios::binary);
    // Flushing within the test makes a full disk show up here; a file that could not be opened
    // fails it too.
    if (!output.write(reinterpret_cast<const char*>(frames.data()), frames.size() * sizeof(float)).flush())
        throw std::runtime_error(std::string("cannot write ") + argv[2]);
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
