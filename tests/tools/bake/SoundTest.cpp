/*
 * Bakes short Csound scores and measures the decoded sound files. The fixture supplies one
 * instrument, each test writes a score with one or more sounds, and `hear` and `level` turn the
 * results into sample counts and loudness. Comparisons are mostly ratios of levels with a
 * tolerance, since the files went through lossy encoders.
 */
#include "Engine/Audio/SoundFile.hpp"
#include "Workshop.hpp"

#include <cmath>

namespace bake {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

class Sounds : public Workshop {
protected:
    Sounds() {
        // The fourth field of a score line, p4, is the amplitude of this 440 Hz tone, played alike
        // on both channels.
        write("sound/instruments.orc",
              "instr Tone\n aTone poscil p4, 440\n outs aTone, aTone\nendin\n");
    }

    std::vector<float> hear(const std::string& path) const {
        return engine::SoundFile((out() / "GameResources" / path).string()).readAll();
    }

    // Samples in one second: 44100 for each of two interleaved channels.
    static constexpr std::size_t second = std::size_t{2} * 44100;

    /// Of the tenth of a second that starts at `seconds`.
    static double level(const std::vector<float>& samples, double seconds) {
        double sum = 0;
        for (std::size_t index = 0; index < second / 10; ++index)
            sum += std::pow(samples.at(static_cast<std::size_t>(seconds * second) + index), 2);
        // The root mean square of both channels together. A tenth of a second has 8820 samples, so
        // multiplying by 10 and dividing by `second` gives the mean. `at` throws if the sound ends
        // too early.
        return std::sqrt(sum * 10 / second);
    }
};

TEST_F(Sounds, EffectsAreTrimmedAndBroughtToOneLoudness) {
    // The faint and loud notes differ 300 times in amplitude but must come out equally loud. A
    // gain of -6 decibels is a factor of about 0.5, which the soft sound has to keep.
    write("sound/a.sco", ";; sound battle/faint\ni \"Tone\" 0 .5 .01\n"
                         ";; sound battle/loud\ni \"Tone\" 0 .5 3\n"
                         ";; sound battle/soft gain -6\ni \"Tone\" 0 .5 3\n");
    bakeCleanly();
    const auto loud = hear("sounds_ios/battle/loud.mp3");
    EXPECT_NEAR(double(loud.size()) / second, 0.5, 0.01);
    EXPECT_NEAR(level(hear("sounds_android/battle/faint.ogg"), 0.2) / level(loud, 0.2), 1, 0.1);
    EXPECT_NEAR(level(hear("sounds_ios/battle/soft.mp3"), 0.2) / level(loud, 0.2), 0.5, 0.05);
}

TEST_F(Sounds, ALoopDecodesToItsExactLengthAndRingsOnIntoItsStart) {
    // At 120 beats a minute, beat 7 falls at 3.5 seconds and the 2 beats last one second, to 4.5.
    // The loop is 4 seconds long, so the last half second wraps round to its start: sound at 0 and
    // at 3.9, silence at 2.
    write("sound/a.sco", ";; sound music/theme loop 4\nt 0 120\ni \"Tone\" 7 2 .5\n");
    bakeCleanly();
    const auto theme = hear("sounds_android/music/theme.mp3");
    EXPECT_EQ(theme.size(), 4 * second);
    EXPECT_NEAR(level(theme, 0) / level(theme, 3.9), 1, 0.05);
    EXPECT_LT(level(theme, 2), 0.001);
}

TEST_F(Sounds, FaultsNameTheSound) {
    // The first sound has an amplitude of 0. The second has a valid note beside the unknown
    // instrument, so silence is not its fault.
    write("sound/a.sco", ";; sound battle/mute\ni \"Tone\" 0 1 0\n"
                         ";; sound battle/typo\ni \"Tone\" 0 1 1\ni \"Tune\" 0 1 1\n");
    bake();
    EXPECT_THAT(errors, ElementsAre("sound/a.sco: battle/mute: it is silent",
                                    AllOf(HasSubstr("battle/typo"), HasSubstr("Tune"))));
}

} // namespace
} // namespace bake
