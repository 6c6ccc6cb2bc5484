/*
 * Turns the words of a score into notes timed in beats. ScoreReader keeps the next note as a
 * template: keywords change its fields, and a chord stores a copy for each pitch and moves its
 * start on. Each voice starts again at beat 0, so the list is in the order of the text, not of
 * time.
 */
#include "Score.h"

#include "Words.h"

#include <algorithm>
#include <cmath>

namespace Media {
namespace {

constexpr double kFrequencyOfC0 = 16.3516;
// A letter's index is its distance from C in semitones, the blanks stand for the black keys, and
// the length of 12 is the octave.
constexpr std::string_view kSemitones = "C D EF G A B";

// A4 is octave 4 and semitone 9, so 16.3516 * 2^4.75, or about 440 Hz. An accidental may leave the
// octave: Cb4 is B3.
double frequencyOf(const std::string& pitch) {
    if (pitch.size() < 2 || kSemitones.find(pitch[0]) == std::string_view::npos)
        throw std::runtime_error("neither a keyword nor a note");
    const int accidental = (pitch[1] == '#') - (pitch[1] == 'b');
    const int octave = std::stoi(pitch.substr(accidental ? 2 : 1));
    const double semitone = static_cast<double>(kSemitones.find(pitch[0])) + accidental;
    return kFrequencyOfC0 * std::exp2(octave + semitone / kSemitones.size());
}

class ScoreReader {
public:
    explicit ScoreReader(Score& score) : mScore(score) {}

    void operator()(const std::string& word, std::istream& rest) {
        if (word == "tempo")
            rest >> mScore.tempo;
        else if (word == "reverb")
            rest >> mScore.reverb;
        else if (word == "peak")
            rest >> mScore.peak;
        else if (word == "loop")
            mScore.loop = true;
        else if (word == "voice")
            startVoice(rest);
        else if (word == "gain")
            rest >> mNext.gain;
        else if (word == "pan")
            rest >> mNext.pan;
        else if (word == "repeat")
            repeatVoice(rest);
        else if (word != "|")
            addChord(word);
        // Done after each word, because the next `voice` sets the start back to 0.
        mScore.beats = std::max(mScore.beats, mNext.start);
    }

private:
    void startVoice(std::istream& rest) {
        std::string name;
        rest >> name;
        // Gain, pan and length go back to their defaults too.
        mNext = {.instrument = Instrument::find(name)};
        mVoiceBegin = mScore.notes.size();
        if (!mNext.instrument)
            throw std::runtime_error("no instrument named '" + name + "'");
    }

    void repeatVoice(std::istream& rest) {
        int times = 1;
        rest >> times;
        // A copy, since adding to the notes while walking through them would invalidate the
        // iterators.
        const std::vector<Score::Note> phrase(mScore.notes.begin() + mVoiceBegin, mScore.notes.end());
        for (int i = 1; i < times; ++i) {
            for (Score::Note note : phrase) {
                // For a voice of 4 beats, `repeat 3` puts copies at beats 4 and 8, and the next
                // note at 12. A second `repeat` takes in the copies of the first.
                note.start += i * mNext.start;
                mScore.notes.push_back(note);
            }
        }
        mNext.start *= times;
    }

    void addChord(const std::string& word) {
        if (!mNext.instrument)
            throw std::runtime_error("not a keyword, and no voice has begun");
        const size_t colon = word.find(':');
        if (colon != std::string::npos)
            mNext.length = std::stod(word.substr(colon + 1));

        std::istringstream pitches(word.substr(0, colon));
        // A rest ends the loop before a note is stored, yet the start still moves on below.
        for (std::string pitch; std::getline(pitches, pitch, '+') && pitch != "-";) {
            mNext.frequency = frequencyOf(pitch);
            mScore.notes.push_back(mNext);
        }
        mNext.start += mNext.length;
    }

    // A reference, because forEachWord takes its handler by value; the notes still reach the
    // caller's score.
    Score& mScore;
    Score::Note mNext;
    size_t mVoiceBegin = 0;
};

} // namespace

Score Score::read(const std::string& path) {
    Score score;
    forEachWord(path, ScoreReader(score));
    if (score.notes.empty())
        throw std::runtime_error(path + ": no notes");
    return score;
}

} // namespace Media
