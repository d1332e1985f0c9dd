#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

#include "platform/audio/Mixer.h"

namespace {

// A sound holding one level throughout, so that a mix tells which sounds are in it.
std::shared_ptr<const Sound> Level(float level, size_t samples = 1000) {
    auto sound = std::make_shared<Sound>();
    sound->samples.assign(samples, level);
    return sound;
}

int Samples(float seconds) {
    return static_cast<int>(seconds * Sound::kSampleRate);
}

// The next `frames` samples: the stream, and each part as it went into it.
struct Mixed {
    std::vector<float> out;
    Mixer::Parts parts;
};

Mixed Mix(Mixer& mixer, int frames) {
    Mixed mixed{std::vector<float>(static_cast<size_t>(frames)), {}};
    mixer.Mix(mixed.out.data(), frames, &mixed.parts);
    return mixed;
}

TEST(MixerTest, ABurstBeyondTheLimitKeepsTheNewestSounds) {
    Mixer mixer(4);
    for (int i = 1; i <= 10; ++i)
        mixer.Play(Level(0.01f * static_cast<float>(i)), SoundCategory::Effects, 1, 1);
    EXPECT_EQ(mixer.ActiveVoices(), 4);
    EXPECT_EQ(mixer.StolenVoices(), 6);
    // Sounds 7 to 10 are left.
    EXPECT_NEAR(Mix(mixer, 1).parts.effects[0], 0.07f + 0.08f + 0.09f + 0.10f, 1e-6f);
}

TEST(MixerTest, AVoiceEndsWithItsSoundAndIsFreeAgain) {
    Mixer mixer(1);
    mixer.Play(Level(0.5f, 100), SoundCategory::Effects, 1, 1);
    const std::vector<float> effects = Mix(mixer, 150).parts.effects;
    EXPECT_FLOAT_EQ(effects[99], 0.5f);
    EXPECT_FLOAT_EQ(effects[100], 0);
    EXPECT_EQ(mixer.ActiveVoices(), 0);
    mixer.Play(Level(0.5f), SoundCategory::Effects, 1, 1);
    EXPECT_EQ(mixer.StolenVoices(), 0);
}

TEST(MixerTest, PitchReadsFasterBetweenSamples) {
    auto ramp = std::make_shared<Sound>();
    ramp->samples = {0, 0.1f, 0.2f, 0.3f};
    Mixer mixer;
    mixer.Play(ramp, SoundCategory::Effects, 1, 1.5f);
    const std::vector<float> effects = Mix(mixer, 4).parts.effects;
    EXPECT_FLOAT_EQ(effects[0], 0);
    EXPECT_NEAR(effects[1], 0.15f, 1e-6f);
    EXPECT_NEAR(effects[2], 0.3f, 1e-6f);
    EXPECT_FLOAT_EQ(effects[3], 0); // past the end after three reads
}

TEST(MixerTest, CategoryVolumesScaleWhatPlaysAlready) {
    Mixer mixer;
    mixer.Play(Level(0.2f), SoundCategory::Effects, 1, 1);
    mixer.SetMusic(Level(0.4f));
    mixer.SetVolume(SoundCategory::Effects, 0.5f);
    EXPECT_NEAR(Mix(mixer, 1).parts.effects[0], 0.1f, 1e-6f);
    mixer.SetVolume(SoundCategory::Effects, 0);
    mixer.SetVolume(SoundCategory::Music, 0.5f);
    const Mixed mixed = Mix(mixer, Samples(2));
    EXPECT_FLOAT_EQ(mixed.parts.effects.back(), 0);
    EXPECT_NEAR(mixed.parts.music.back(), 0.2f, 1e-4f) << "silenced effects duck nothing";
}

TEST(MixerTest, MusicLoopsAndGoesOnWhenAskedForAgain) {
    auto track = std::make_shared<Sound>();
    track->samples = {0.1f, 0.2f, 0.3f};
    Mixer mixer;
    mixer.SetMusic(track);
    EXPECT_NEAR(Mix(mixer, 4).parts.music[3], 0.1f, 1e-6f);
    mixer.SetMusic(track); // the same track: no restart
    EXPECT_NEAR(Mix(mixer, 1).parts.music[0], 0.2f, 1e-6f);
    mixer.SetMusic(Level(0.05f)); // another one starts from its beginning
    EXPECT_NEAR(Mix(mixer, 1).parts.music[0], 0.05f, 1e-6f);
    mixer.SetMusic(nullptr);
    EXPECT_FLOAT_EQ(Mix(mixer, 1).out[0], 0);
}

TEST(MixerTest, NothingToPlayTakesNoVoice) {
    Mixer mixer(2);
    mixer.Play(nullptr, SoundCategory::Effects, 1, 1);
    mixer.Play(std::make_shared<Sound>(), SoundCategory::Effects, 1, 1);
    mixer.Play(Level(0.1f), SoundCategory::Effects, 0, 1);
    // At pitch 0 the read position would never advance, so the voice would never reach its end and
    // become free.
    mixer.Play(Level(0.1f), SoundCategory::Effects, 1, 0);
    EXPECT_EQ(mixer.ActiveVoices(), 0);
}

// The music falls under an effect within a few milliseconds and comes back within a second
// or two once it has ended.
TEST(MixerTest, TheMusicDucksUnderAnEffectAndComesBackAfterIt) {
    Mixer mixer;
    mixer.SetMusic(Level(0.1f));
    EXPECT_NEAR(Mix(mixer, Samples(0.1f)).parts.music.back(), 0.1f, 1e-6f);
    mixer.Play(Level(0.05f, static_cast<size_t>(Samples(0.3f))), SoundCategory::Effects, 1, 1);
    const std::vector<float> music = Mix(mixer, Samples(0.3f)).parts.music;
    EXPECT_NEAR(music[static_cast<size_t>(Samples(0.02f))], 0.1f * Mixer::kDuckedMusic, 1e-3f);
    EXPECT_NEAR(music.back(), 0.1f * Mixer::kDuckedMusic, 1e-4f);
    EXPECT_LT(Mix(mixer, Samples(0.1f)).parts.music.back(), 0.09f) << "on its way back";
    EXPECT_NEAR(Mix(mixer, Samples(2)).parts.music.back(), 0.1f, 1e-4f);
}

// A quiet mix is raised as it is; a loud one is held under the ceiling at once, and the
// gain taken off comes back slowly after it.
TEST(MixerTest, TheMixIsRaisedAndALoudPileHeldUnderTheCeiling) {
    Mixer mixer(16);
    mixer.Play(Level(0.05f), SoundCategory::Effects, 1, 1);
    EXPECT_NEAR(Mix(mixer, 1).out[0], 0.05f * Mixer::kLoudness, 1e-6f);

    for (int i = 0; i < 16; ++i)
        mixer.Play(Level(0.9f, 100), SoundCategory::Effects, 1, 1);
    const std::vector<float> loud = Mix(mixer, 100).out;
    for (const float sample : loud)
        EXPECT_LE(sample, Mixer::kCeiling);
    EXPECT_GT(loud.front(), 0.99f * Mixer::kCeiling);

    mixer.Play(Level(0.05f, static_cast<size_t>(Samples(2))), SoundCategory::Effects, 1, 1);
    EXPECT_LT(Mix(mixer, 1).out[0], 0.05f * Mixer::kLoudness * 0.5f) << "just after the pile";
    EXPECT_NEAR(Mix(mixer, Samples(1.5f)).out.back(), 0.05f * Mixer::kLoudness, 1e-4f);
}

} // namespace
