/*
 * Checks how music fades, mutes and loops, and that the sound files themselves are fit to play.
 * The music tests move a runtime's clock with run() and read the gain of a track's channel; the
 * file tests decode the samples and measure them.
 */
#include "Utils/audio.hpp"

#include "Engine/Audio/SoundFile.hpp"
#include "Engine/Core/Runtime.hpp"
#include "support/TestDirectories.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace orbivane {
namespace {

using namespace sounds::music;

engine::Environment onPlatform(std::string platform, std::string documents = {}) {
    return {.platform = std::move(platform),
            .resourceDirectory = testing_support::resourceDirectory(),
            .documentsDirectory = std::move(documents)};
}

// Goes through engine::files(), so a Runtime must be alive: the Music fixture holds one and the
// effects test makes one for each platform.
engine::SoundFile open(const std::string& path) {
    return engine::SoundFile(engine::files().path(engine::Directory::resources, path));
}

class Music : public ::testing::Test {
protected:
    float gain(Track track) { return engine::audio().gain(track.channel); }

    // The gain of a track that has fully faded in, 0.49.
    static constexpr float full = 0.7f * 0.7f;
    engine::TemporaryDirectory documents;
    engine::Runtime runtime{onPlatform("linux", documents.path())};
};

// After 500 ms the old track is at a half, about 0.245, and the new one at a third, about 0.163.
// At a steady rate that is 1 s to fade out and 1.5 s to fade in.
TEST_F(Music, TracksCrossFadeAndOneThatIsLeavingComesBack) {
    playMusic(gameMusic_2);
    runtime.run(2s);
    playMusic(converterMusic);
    runtime.run(500ms);
    EXPECT_NEAR(gain(gameMusic_2), full / 2, 0.01);
    EXPECT_NEAR(gain(converterMusic), full / 3, 0.01);

    playMusic(gameMusic_2);
    runtime.run(2s);
    EXPECT_FLOAT_EQ(gain(gameMusic_2), full);
    EXPECT_FALSE(engine::audio().isPlaying(converterMusic.channel));
}

TEST_F(Music, SwitchedOffItPlaysOnUnheardWhileEffectsAreRefused) {
    setMusicOn(false);
    setSoundOn(false);
    playMusic(gameMusic_1);
    runtime.run(2s);
    EXPECT_EQ(gain(gameMusic_1), 0);
    EXPECT_FALSE(playSound(sounds::interface::clickTap));

    // No time passes before the next check: the track was playing at zero gain all along, so it is
    // heard in full at once.
    setMusicOn(true);
    EXPECT_FLOAT_EQ(gain(gameMusic_1), full);
    EXPECT_EQ(engine::Preferences(engine::files()).get("app", "is_sound_on").text(), "off");
}

TEST_F(Music, EachPieceLastsAMinuteAndLoopsWithoutAClick) {
    for (const Track track : {converterMusic, gameMusic_1, gameMusic_2, startBattleMusic}) {
        engine::SoundFile file = open(sounds::path(track));
        ASSERT_TRUE(file.isOpen()) << track.file;
        EXPECT_GE(file.length(), 60s) << track.file;

        // Reading 100 ms past the end brings in the start of the second pass, so the join lies
        // inside the samples.
        const auto samples = file.readLooping(file.length() + 100ms);
        const auto stride = static_cast<std::size_t>(file.channels());
        const auto framesIn = [&](Millis span) {
            return std::size_t(std::lround(Seconds(span).count() * file.sampleRate()));
        };
        // Samples of the channels are interleaved, so positions are frames times channels. In a
        // stereo file at 44100 Hz, 50 ms is 2205 frames, or 4410 samples.
        const std::size_t seam = framesIn(file.length()) * stride;
        // The jump across the join may be no larger than the steepest one within 50 ms of it,
        // which suits loud and quiet pieces alike. Only the first channel is compared.
        float steepestNearby = 0;
        for (std::size_t at = seam - framesIn(50ms) * stride; at < seam + framesIn(50ms) * stride;
             at += stride)
            if (at != seam)
                steepestNearby =
                    std::max(steepestNearby, std::abs(samples[at] - samples[at - stride]));
        EXPECT_LE(std::abs(samples[seam] - samples[seam - stride]), steepestNearby) << track.file;
    }
}

TEST(Effects, EachIsThereOnEveryPlatformAndIsAudibleWithoutClipping) {
    for (const char* platform : {"linux", "android"}) {
        const engine::Runtime runtime(onPlatform(platform));
        for (const Sound sound : sounds::allEffects()) {
            engine::SoundFile file = open(sounds::path(sound));
            ASSERT_TRUE(file.isOpen()) << sounds::path(sound);
            float peak = 0;
            for (const float sample : file.readAll())
                peak = std::max(peak, std::abs(sample));
            // A peak of 1.0 is full scale, where clipping begins; 0.25 is the least that counts as
            // audible here.
            EXPECT_GT(peak, 0.25f) << sounds::path(sound);
            EXPECT_LT(peak, 1.0f) << sounds::path(sound);
        }
    }
}

} // namespace
} // namespace orbivane
