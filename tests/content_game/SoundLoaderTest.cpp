/*
 * Puts short note strings into the shipped sound data in place of the home track, reads the
 * result, and checks the timing and pitch of the tones that come out. A last test reads the
 * shipped file unchanged and limits how long its loops and effects last.
 */
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>

#include "game/content/SoundLoader.h"
#include "platform/content/ContentFile.h"

namespace {

using nlohmann::json;

// The shipped sounds with the home track replaced by one part of the given notes, at two
// steps a beat and 120 beats a minute: a quarter of a second a step.
SoundContent WithHomeNotes(const std::string& notes) {
    // Starting from the shipped file keeps the rest of the data complete, so a test has to supply
    // nothing but the notes.
    json data = json::parse(std::ifstream(std::string(THRONGS_SOURCE_DIR) + "/content/sounds.json"));
    data["music"]["Home"] = {
        {"tempo", 120},
        {"stepsPerBeat", 2},
        {"parts", {{{"wave", "sine"}, {"volume", 0.5}, {"legato", 0.5}, {"glide", 2}, {"notes", notes}}}}};
    const ContentFile file = ContentFile::Parse(data.dump(), "sounds.json");
    return ReadSounds(file.Root());
}

const MusicScore& Home(const SoundContent& content) {
    // Scores are stored in the order of the MusicTrack values, so the enum value is the index.
    return content.music[static_cast<size_t>(MusicTrack::Home)];
}

TEST(SoundLoaderTest, NotesBecomeTonesOnTheStepGrid) {
    // The lengths are 1, 2, 3 and 1 steps, 7 in all; a note without a slash takes one step and the
    // bar line takes none. The rest "-" makes no tone but moves time on, which leaves three notes.
    const SoundContent content = WithHomeNotes("A4 -/2 C#5/3 | Bb3");
    const MusicScore& score = Home(content);
    EXPECT_FLOAT_EQ(score.seconds, 7 * 0.25f);
    ASSERT_EQ(score.notes.size(), 3u);
    const Tone& a = score.notes[0];
    EXPECT_FLOAT_EQ(a.start, 0);
    EXPECT_FLOAT_EQ(a.length, 0.125f); // half of its one step
    EXPECT_FLOAT_EQ(a.fromHz, 440);
    EXPECT_FLOAT_EQ(a.toHz, 880);
    EXPECT_EQ(a.wave, Waveform::Sine);
    const Tone& cSharp = score.notes[1];
    // C#5 starts after 1 + 2 steps, at 0.75 s. It fills 3 steps, 0.75 s, and the legato of 0.5
    // lets it sound for half of that.
    EXPECT_FLOAT_EQ(cSharp.start, 0.75f);
    EXPECT_FLOAT_EQ(cSharp.length, 0.375f);
    EXPECT_NEAR(cSharp.fromHz, 554.37f, 0.01f);
    EXPECT_FLOAT_EQ(score.notes[2].start, 1.5f);
    EXPECT_NEAR(score.notes[2].fromHz, 233.08f, 0.01f);
}

TEST(SoundLoaderTest, NoteNamesGiveTheirPitch) {
    // The octave number goes with the letter, before the sharp or flat is applied: B#3 is the same
    // pitch as C4, and Cb4 lies just below C4, in the octave under it.
    const struct {
        const char* note;
        float hz;
    } cases[] = {{"A0", 27.5f},    {"C4", 261.63f},  {"B#3", 261.63f},
                 {"Cb4", 246.94f}, {"G6", 1567.98f}, {"C8", 4186.01f}};
    for (const auto& c : cases) {
        const SoundContent content = WithHomeNotes(c.note);
        EXPECT_NEAR(Home(content).notes.at(0).fromHz, c.hz, 0.01f) << c.note;
    }
}

TEST(SoundLoaderTest, TheShippedLoopsAreShortAndEveryEffectBrief) {
    const std::string path = std::string(THRONGS_SOURCE_DIR) + "/content/sounds.json";
    const ContentFile file = ContentFile::Load(path);
    const SoundContent content = ReadSounds(file.Root());
    // Every track is covered, so one with no notes or no length fails the lower bound.
    for (const MusicScore& score : content.music) {
        EXPECT_GT(score.seconds, 5);
        EXPECT_LT(score.seconds, 30) << "a loop is kept whole in memory";
    }
    for (size_t i = 0; i < content.effects.size(); ++i)
        for (const Tone& tone : content.effects[i])
            EXPECT_LE(tone.start + tone.length, 1) << kSoundCueNames[i];
}

} // namespace
