/*
 * Plays generated tones through the sound manager, renders its output into a buffer instead of a
 * device and measures how loud each pitch is in it. startWithOutput() chooses the output and
 * records the music and ambient events, listen() renders a stretch and then runs a frame, and
 * loudness() examines the stretch heard last. Because kinds of sound differ in pitch, they can be
 * told apart while they play together.
 */
#include "Loom/ScriptInterpreter.h"
#include "Loom/SettingsManager.h"
#include "Loom/SoundManagerOAL.h"
#include "Loom/TextForm.h"
#include "support/EngineTest.h"
#include "support/OggFiles.h"

#include <gmock/gmock.h>

#include <complex>

using namespace Loom;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// In hertz; each kind of sound has a pitch of its own.
constexpr int kMusic = 400;
constexpr int kWind = 700;
constexpr int kVoice = 1100;
constexpr int kBell = 1700;
constexpr float kSilent = 0.005f;

class SoundTest : public EngineTest {
protected:
    /// OpenAL reads this when it is first used, and then finds no real device.
    SoundTest() { setenv("ALSOFT_DRIVERS", "nothing", 1); }

    // The output has to be chosen before start(), and the events can be connected only after it,
    // once there is a manager.
    void startWithOutput(const char* output) {
        options.settings["sound_output"] = output;
        start();
        for (const char* event :
             {"EventMusicChanged", "EventMusicStopped", "EventAmbientChanged", "EventAmbientStopped"})
            sound().connect(event,
                            createEventHandler([=, this](const EventArgs&) { mEvents.push_back(event); }));
    }

    void writeTone(const std::string& name, int hertz, float seconds) {
        // The same wave for both channels. At an amplitude of 0.2, four tones together reach 0.8
        // at most and do not clip.
        const std::string wave = "0.2*sin(2*PI*" + toString(hertz) + "*t)";
        writeResource(name + ".ogg", makeSound("aevalsrc=" + wave + "|" + wave + ":d=" + toString(seconds)));
    }

    static SoundManagerOAL& sound() { return SoundManagerOAL::getInstance(); }

    /// Lets the sound play for one long frame.
    void listen(float seconds) {
        mHeard.resize(2 * static_cast<std::size_t>(seconds * SoundManagerOAL::kLoopbackRate));
        // Rendering comes before the frame, so a stretch longer than what is decoded ahead runs
        // dry and has a gap.
        sound().renderLoopback(mHeard);
        frame(seconds);
    }

    /// Of that pitch in what was heard last; 1 for a tone at full volume.
    float loudness(int hertz) const {
        std::complex<double> sum;
        for (std::size_t i = 0; i < mHeard.size() / 2; ++i)
            sum += std::polar(1.0, Math::_2Pi * double(i) * hertz / SoundManagerOAL::kLoopbackRate) *
                   double(mHeard[2 * i]);
        // A sine of amplitude 0.2 over n stereo frames sums to 0.2 * n / 2, and mHeard holds 2 * n
        // values, so times 4, divided by the size and by 0.2, gives 1. The stretches used hold
        // whole periods of every pitch (0.1 s holds 40 of the 400 Hz tone), so tones do not leak
        // into each other. A tone that fills half the stretch reads as 0.5.
        return static_cast<float>(std::abs(sum) * 4 / double(mHeard.size()) / 0.2);
    }

    std::vector<std::string> takeEvents() { return std::exchange(mEvents, {}); }

private:
    std::vector<float> mHeard;
    std::vector<std::string> mEvents;
};

TEST_F(SoundTest, EachVolumeSettingActsAtOnceOnItsKindOfSound) {
    writeTone("music", kMusic, 3);
    writeTone("wind", kWind, 3);
    writeTone("voice", kVoice, 3);
    writeTone("bell", kBell, 3);
    startWithOutput("loopback");
    sound().playMusic("music");
    sound().playAmbient("wind");
    EXPECT_NEAR(sound().playSpeech("voice"), 3, 0.01);
    app().getScriptInterpreter()->executeString("playSound('bell')");

    // Each row builds on the ones before it. A master volume of 7 counts as 1, and in the last row
    // 0.5 halves everything: the voice goes from 0.2 to 0.1.
    const struct {
        const char* key;
        const char* value;
        float music, effects, voice;
    } cases[] = {
        {"master_volume", "7", 1, 1, 1},       {"music_volume", "0.5", 0.5f, 1, 1},
        {"effect_volume", "0", 0.5f, 0, 1},    {"speech_volume", "0.2", 0.5f, 0, 0.2f},
        {"effect_volume", "1", 0.5f, 1, 0.2f}, {"master_volume", "0.5", 0.25f, 0.5f, 0.1f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + c.value);
        app().getSettingsManager().set(c.key, c.value);
        listen(0.1f); // OpenAL glides to the new volume
        listen(0.2f);
        EXPECT_NEAR(loudness(kMusic), c.music, 0.05);
        EXPECT_NEAR(loudness(kWind), c.effects, 0.05);
        EXPECT_NEAR(loudness(kBell), c.effects, 0.05);
        EXPECT_NEAR(loudness(kVoice), c.voice, 0.05);
    }

    // The bell now plays as music, too. Muting the effects leaves only that one to be heard, at
    // music 0.5 times master 0.5.
    sound().playMusic("bell");
    sound().stopSpeech();
    app().getSettingsManager().set("effect_volume", "0");
    listen(0.1f);
    listen(0.2f);
    EXPECT_NEAR(loudness(kBell), 0.25f, 0.05) << "a new track starts at the volume that is set";
    EXPECT_LT(loudness(kMusic) + loudness(kVoice), kSilent);
}

TEST_F(SoundTest, ATrackPlaysToItsEndOnceThoughAskedForAgainAndThroughAStall) {
    writeTone("music", kMusic, 5);
    startWithOutput("loopback");
    sound().playMusic("music");
    EXPECT_THAT(takeEvents(), ElementsAre("EventMusicChanged"));

    listen(3); // longer than what is decoded ahead
    // Loudness is the share of the stretch that the tone filled, so times its length it gives
    // seconds. Less than 2.9 of 3 shows that the stall did happen.
    float secondsHeard = 3 * loudness(kMusic);
    EXPECT_LT(secondsHeard, 2.9f);
    // Bounded, so that a track that never ends fails the test instead of hanging it. Asking again
    // must neither restart the track nor fire another event.
    for (int i = 0; i < 20 && sound().getCurrentMusic().isValid(); ++i) {
        sound().playMusic("music");
        listen(0.5f);
        secondsHeard += 0.5f * loudness(kMusic);
    }
    EXPECT_NEAR(secondsHeard, 5, 0.2);

    listen(0.5f);
    EXPECT_THAT(takeEvents(), ElementsAre("EventMusicStopped"));
}

TEST_F(SoundTest, ALoopedTrackNeverEnds) {
    // 0.4 s holds 280 whole periods, so the wave runs on smoothly where the loop joins.
    writeTone("wind", kWind, 0.4f);
    startWithOutput("loopback");
    sound().playAmbient("wind", SoundManagerOAL::Loop::Yes);
    for (int i = 0; i < 8; ++i) {
        listen(0.4f);
        EXPECT_GT(loudness(kWind), 0.8f) << "round " << i;
    }
    sound().stopAmbient();
    listen(0.4f);
    EXPECT_LT(loudness(kWind), kSilent);
    EXPECT_THAT(takeEvents(), ElementsAre("EventAmbientChanged", "EventAmbientStopped"));
}

TEST_F(SoundTest, OnlyStoppingWhatPlaysFiresAndDoesSoOnTheNextUpdate) {
    writeTone("first", kMusic, 1);
    writeTone("second", kWind, 1);
    for (const char* output : {"loopback", "none"}) {
        SCOPED_TRACE(output);
        startWithOutput(output);

        sound().stopMusic();
        sound().playMusic("first");
        sound().playMusic("second");
        frame();
        EXPECT_THAT(takeEvents(), ElementsAre("EventMusicChanged", "EventMusicChanged"));

        sound().stopMusic();
        sound().stopMusic();
        EXPECT_THAT(takeEvents(), IsEmpty());
        step(0.1f);
        EXPECT_THAT(takeEvents(), ElementsAre("EventMusicStopped"));

        sound().playMusic("first");
        takeEvents();
        // A track that cannot be found still ends the one that plays, and it fires neither a
        // change now nor a stop later.
        sound().playMusic("missing");
        EXPECT_FALSE(sound().getCurrentMusic().isValid());
        sound().stopMusic();
        frame();
        EXPECT_THAT(takeEvents(), IsEmpty());
        stop();
    }
}

TEST_F(SoundTest, AMissingOrDamagedFileIsReportedOnceAndPlaysAsSilence) {
    // The first 500 bytes of a real file: it begins like a good one and then breaks off.
    writeResource("damaged.ogg", makeSound("sine=d=1").substr(0, 500));
    startWithOutput("loopback");
    for (const char* name : {"missing", "damaged", "missing", "damaged"}) {
        sound().play(name);
        sound().playAmbient(name);
        frame();
    }
    EXPECT_THAT(takeEvents(), IsEmpty());
    EXPECT_EQ(LogWatch::count("missing.ogg"), 1);
    EXPECT_EQ(LogWatch::takeErrors("damaged.ogg"), 1);
}

TEST_F(SoundTest, WithoutADeviceTheGameRunsSilentAndSaysSoOnce) {
    writeTone("music", kMusic, 1);
    startWithOutput("device");
    sound().playMusic("music");
    sound().play("music");
    frame();
    // The track counts as current although nobody can hear it, so whatever asks for it gets the
    // same answer as with a device.
    EXPECT_EQ(sound().getCurrentMusic(), "music");
    EXPECT_EQ(LogWatch::count("no sound device"), 1);
}

} // namespace
