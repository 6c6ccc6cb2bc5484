#pragma once

#include "Instrument.h"

#include <string>
#include <vector>

namespace Media {

/// A piece of music or a sound, read from words such as these:
///
///     tempo 72  reverb 0.3  peak 0.6  loop       # a comment
///     voice harp  gain 0.5  pan -0.3
///     A3:0.5 E4 A4 - | C#4+E4+Bb4:2 | repeat 4
///
/// `voice` starts again at beat 0 with one of bell, harp, piano, pad, flute, bass, wood and wind. A note, a
/// chord (joined by +) or a rest (-) lasts the beats after its colon, or as long as the one before. `gain`
/// and `pan` hold for the voice's following notes, and `repeat` plays the voice so far that many times in
/// all. Bar lines mean nothing.
struct Score {
    struct Note {
        const Instrument* instrument = nullptr;
        double start = 0;  ///< beats
        double length = 1; ///< beats
        double frequency = 0;
        double gain = 1;
        double pan = 0; ///< -1 is left, 1 right
    };

    double tempo = 60; ///< beats a minute
    double reverb = 0;
    double peak = 0.6; ///< the level of the loudest sample
    bool loop = false; ///< what rings on after the last beat is mixed into the beginning
    double beats = 0;  ///< of the longest voice
    std::vector<Note> notes;

    /// Throws an error that names the file and the line.
    static Score read(const std::string& path);
};

} // namespace Media
