/*
 * Listens to the mixer through loopback speakers, which hand back the sound as samples instead of
 * playing it. Each test writes a short tone to a temporary folder, starts it, and judges volume,
 * fades and endings by the peak that is heard. The last test uses the runtime's own audio, which
 * has no device, and checks the timing of its channels.
 */
#include "Engine/Audio/Speakers.hpp"
#include "Engine/Core/Owner.hpp"
#include "Engine/Core/Runtime.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float toneAmplitude = 0.5f;

void writeQuarterSecondTone(const std::string& path) {
    SF_INFO info{.samplerate = Speakers::loopbackRate,
                 .channels = 1,
                 .format = SF_FORMAT_WAV | SF_FORMAT_FLOAT};
    // A quarter of a second in one channel. Tests rely on this length: an effect is over after 250
    // ms, and a sound heard for longer must be looping.
    std::vector<float> samples(Speakers::loopbackRate / 4);
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = toneAmplitude *
                     float(std::sin(2 * std::numbers::pi * 440 * double(i) / info.samplerate));
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    sf_write_float(file, samples.data(), std::ssize(samples));
    sf_close(file);
}

class Heard : public ::testing::Test {
protected:
    void SetUp() override {
        writeQuarterSecondTone(resources.path() + "/tone.wav");
        auto loopback = Speakers::openLoopback();
        ASSERT_TRUE(loopback);
        // The pointer is taken before ownership moves into the mixer, and stays valid as long as
        // the mixer keeps the speakers.
        speakers = loopback.get();
        mixer.emplace(std::move(loopback));
    }

    /// Plays for a while and answers the peak of the last step.
    float peakAfter(Millis span) {
        float peak = 0;
        for (Millis played{}; played < span; played += stepTime) {
            mixer->step(stepTime);
            // Forgets the earlier steps, so a fade is judged where it ends and not by its loudest
            // moment.
            peak = 0;
            for (const float sample : speakers->render(stepTime))
                peak = std::max(peak, std::abs(sample));
        }
        return peak;
    }

    // The folder comes first because the runtime is built from its path. Members are destroyed in
    // reverse, so the folder also outlasts the runtime and the mixer.
    TemporaryDirectory resources;
    Runtime runtime{{.resourceDirectory = resources.path()}};
    Speakers* speakers = nullptr;
    std::optional<Audio> mixer;
};

TEST_F(Heard, MusicFadesInLoopsAndFadesOut) {
    mixer->playStream(1, "tone.wav", 1s);
    // Half of the one-second fade has passed. Dividing by the full peak removes the tone's own
    // amplitude from the comparison.
    const float halfWay = peakAfter(500ms);
    const float full = peakAfter(3s);
    EXPECT_GT(full, 0.2f);
    EXPECT_NEAR(halfWay / full, 0.5f, 0.05f);

    mixer->setVolume(1, 0.25f);
    EXPECT_NEAR(peakAfter(100ms) / full, 0.25f, 0.02f);

    mixer->fadeOut(1, 500ms);
    EXPECT_LT(peakAfter(700ms), 0.001f);
    EXPECT_FALSE(mixer->isPlaying(1));
}

TEST_F(Heard, ALoopEndsWithItsOwnerAndAnOldVoiceCannotStopIt) {
    const Voice first = mixer->playEffect("tone.wav").value();
    EXPECT_GT(first.channel, Audio::musicChannels);
    EXPECT_GT(peakAfter(100ms), 0.2f);
    EXPECT_LT(peakAfter(400ms), 0.001f);

    Owner walker;
    // The loop gets the channel that the finished effect had. The voice in first is therefore out
    // of date, and stopping it must not silence the new sound.
    EXPECT_EQ(mixer->loopEffect("tone.wav", walker.lifetime()).value().channel, first.channel);
    mixer->stop(first);
    EXPECT_GT(peakAfter(1s), 0.2f);
    // Ending the owner's lifetime is what stops the loop; no call to stop it is made.
    walker.endLifetime();
    EXPECT_LT(peakAfter(200ms), 0.001f);
}

TEST_F(Heard, WithoutADeviceChannelsStillKeepTime) {
    const Voice voice = audio().playEffect("tone.wav").value();
    // At 200 ms the 250 ms tone is still running, and 100 ms later it is over.
    runtime.run(200ms);
    EXPECT_TRUE(audio().isPlaying(voice.channel));
    runtime.run(100ms);
    EXPECT_FALSE(audio().isPlaying(voice.channel));

    // A file that cannot be found gives no voice and is recorded as a problem.
    diagnostics().setQuiet(true);
    EXPECT_FALSE(audio().playEffect("absent.wav"));
    EXPECT_EQ(diagnostics().problems(),
              (std::vector<Problem>{{Fault::missingAsset, "absent.wav"}}));
}

} // namespace
} // namespace engine
