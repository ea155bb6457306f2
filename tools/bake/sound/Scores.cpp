/*
 * Turns score files into baking jobs. For each file the orchestra is gathered and the text split
 * into sounds, and each sound becomes a job that synthesizes, masters and encodes it only when the
 * cache lacks its key. The order of the products in produce must match the order of the outputs in
 * soundJob.
 */
#include "bake/sound/Scores.hpp"

#include "bake/sound/Mastering.hpp"
#include "bake/sound/Synthesis.hpp"

#include <fmt/format.h>

namespace bake {
namespace {

// In decibels, as normalize takes them: -18 is an amplitude of about 0.126, and -23 about 0.071.
constexpr float effectLoudness = -18;
constexpr float musicLoudness = -23;

struct Sound {
    std::string name = {};
    std::string score = {};
    // Zero means that the sound plays once and has its silent end trimmed.
    float loopSeconds = 0;
    float gain = 0;

    bool isMusic() const { return name.starts_with("music/"); }
};

/// ";; sound NAME [loop SECONDS] [gain DECIBELS]"
Sound readHeading(const std::vector<std::string>& heading) {
    // The two marks, the name and pairs of options make an odd count. A heading of just ";; sound"
    // has two words and fails here, so heading[2] exists below.
    if (heading.size() % 2 == 0)
        throw std::runtime_error("a sound needs a name, and each of its options a number");
    Sound sound{.name = heading[2]};
    for (std::size_t index = 3; index < heading.size(); index += 2) {
        if (heading[index] == "loop")
            sound.loopSeconds = toNumber(heading[index + 1]);
        else if (heading[index] == "gain")
            sound.gain = toNumber(heading[index + 1]);
        else
            throw std::runtime_error(fmt::format("a sound has no option \"{}\"", heading[index]));
    }
    return sound;
}

// Lines before the first heading are shared: each sound's score starts with a copy of them. Later
// lines belong to the latest heading, and the headings themselves go into no score.
std::vector<Sound> readSounds(const Path& content, const std::string& file) {
    std::string shared;
    std::vector<Sound> sounds;
    int number = 0;
    for (const std::string& line : lines(readFile(content / file))) {
        ++number;
        if (const auto parts = words(line);
            parts.size() > 1 && parts[0] == ";;" && parts[1] == "sound") {
            locate(fmt::format("{}:{}", file, number),
                   [&] { sounds.push_back(readHeading(parts)); });
            sounds.back().score = shared;
        } else {
            (sounds.empty() ? shared : sounds.back().score) += line + '\n';
        }
    }
    return sounds;
}

// The score's own orchestra comes last, after the instruments found above it: "sound/a.sco" looks
// for "sound/a.orc". Files that do not exist are skipped.
std::string readOrchestra(const Path& content, const std::string& scoreFile) {
    std::string orchestra;
    std::vector<std::string> files = filesAbove(scoreFile, "instruments.orc");
    files.push_back(between(scoreFile, "", ".sco") + ".orc");
    for (const std::string& file : files) {
        // The line break keeps one file's last line from running into the next file's first.
        if (std::filesystem::exists(content / file))
            orchestra += readFile(content / file) + '\n';
    }
    return orchestra;
}

Products produce(const Sound& sound, const std::string& orchestra) {
    Samples samples = synthesize(orchestra, sound.score, sound.loopSeconds);
    // A loop must keep its exact length, so it is folded and not trimmed. Folding adds samples
    // together and can raise the peak, which is why normalizing follows.
    if (sound.loopSeconds > 0)
        foldIntoLoop(samples, sound.loopSeconds);
    else
        trimSilence(samples);
    normalize(samples, (sound.isMusic() ? musicLoudness : effectLoudness), sound.gain);
    const std::string mp3 = encode(samples, SoundFormat::mp3);
    // Music uses the same mp3 for both outputs, so it is encoded once.
    return {mp3, sound.isMusic() ? mp3 : encode(samples, SoundFormat::ogg)};
}

Job soundJob(const Sound& sound, const std::string& orchestra, const std::string& file,
             const Cache& cache) {
    // Holds everything that produce depends on; a new input there must be added here, or old
    // products would be reused. The name is left out, as only its music prefix affects the sound.
    const std::string key =
        Cache::keyOf(fmt::format("sound {} {} {} {} {}", sound.isMusic(), sound.loopSeconds,
                                 sound.gain, orchestra, sound.score));
    // Copies the sound and the orchestra, because the job outlives the loop that made them. The
    // cache is held by reference and must outlive the job.
    const auto make = [=, &cache] {
        Products products;
        locate(file + ": " + sound.name,
               [&] { products = cache.fetch(key, [&] { return produce(sound, orchestra); }); });
        return products;
    };
    return {.source = file,
            .outputs = {"GameResources/sounds_ios/" + sound.name + ".mp3",
                        "GameResources/sounds_android/" + sound.name +
                            (sound.isMusic() ? ".mp3" : ".ogg")},
            .key = key,
            .make = make};
}

} // namespace

void addSoundJobs(const Path& content, const Cache& cache, std::vector<Job>& jobs, Report& report) {
    for (const std::string& file : listFiles(content, "sound", ".sco")) {
        report.attempt(file, [&] {
            const std::string orchestra = readOrchestra(content, file);
            // The whole file is read before its first job is added, so a bad heading leaves no
            // jobs from that file.
            for (const Sound& sound : readSounds(content, file))
                jobs.push_back(soundJob(sound, orchestra, file, cache));
        });
    }
}

} // namespace bake
