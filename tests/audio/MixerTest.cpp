/*
 * Checks the mixer by its output samples: the voices and the looping music are scaled by their
 * category volumes, summed and passed through tanh. Constant levels make each sum predictable, so
 * a single sample shows which sounds are playing. Further cases cover the voice limit, pitch, the
 * end of a sound and requests that must not take a voice.
 */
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

// Each call moves playback on by the given number of frames, so consecutive calls in a test
// continue where the last one stopped.
std::vector<float> Mix(Mixer& mixer, int frames) {
    std::vector<float> out(static_cast<size_t>(frames));
    mixer.Mix(out.data(), frames);
    return out;
}

TEST(MixerTest, ABurstBeyondTheLimitKeepsTheNewestSounds) {
    Mixer mixer(4);
    // Ten distinct levels go into four voices, so six are stolen. The sum 0.34 fits only the last
    // four; keeping the first four would give 0.10.
    for (int i = 1; i <= 10; ++i)
        mixer.Play(Level(0.01f * static_cast<float>(i)), SoundCategory::Effects, 1, 1);
    EXPECT_EQ(mixer.ActiveVoices(), 4);
    EXPECT_EQ(mixer.StolenVoices(), 6);
    // Sounds 7 to 10 are left.
    EXPECT_NEAR(Mix(mixer, 1)[0], std::tanh(0.07f + 0.08f + 0.09f + 0.10f), 1e-6f);
}

TEST(MixerTest, AVoiceEndsWithItsSoundAndIsFreeAgain) {
    Mixer mixer(1);
    mixer.Play(Level(0.5f, 100), SoundCategory::Effects, 1, 1);
    // At pitch 1 the 100 samples fill indexes 0 to 99, and the rest of the same buffer must be
    // silent.
    const std::vector<float> out = Mix(mixer, 150);
    EXPECT_FLOAT_EQ(out[99], std::tanh(0.5f));
    EXPECT_FLOAT_EQ(out[100], 0);
    EXPECT_EQ(mixer.ActiveVoices(), 0);
    mixer.Play(Level(0.5f), SoundCategory::Effects, 1, 1);
    EXPECT_EQ(mixer.StolenVoices(), 0);
}

TEST(MixerTest, PitchReadsFasterBetweenSamples) {
    auto ramp = std::make_shared<Sound>();
    ramp->samples = {0, 0.1f, 0.2f, 0.3f};
    Mixer mixer;
    mixer.Play(ramp, SoundCategory::Effects, 1, 1.5f);
    // The read positions are 0, 1.5, 3 and 4.5. Position 1.5 lies halfway between 0.1 and 0.2 and
    // gives 0.15, 3 is the last sample, and 4.5 is past the end.
    const std::vector<float> out = Mix(mixer, 4);
    EXPECT_FLOAT_EQ(out[0], 0);
    EXPECT_NEAR(out[1], std::tanh(0.15f), 1e-6f);
    EXPECT_NEAR(out[2], std::tanh(0.3f), 1e-6f);
    EXPECT_FLOAT_EQ(out[3], 0); // past the end after three reads
}

TEST(MixerTest, CategoryVolumesScaleWhatPlaysAlready) {
    Mixer mixer;
    mixer.Play(Level(0.2f), SoundCategory::Effects, 1, 1);
    mixer.SetMusic(Level(0.4f));
    EXPECT_NEAR(Mix(mixer, 1)[0], std::tanh(0.6f), 1e-6f);
    // A volume of 0 silences the voice without ending it: at 0.5 it is heard again, as 0.5 x 0.2 =
    // 0.1 beside the music's 0.5 x 0.4 = 0.2.
    mixer.SetVolume(SoundCategory::Effects, 0);
    EXPECT_NEAR(Mix(mixer, 1)[0], std::tanh(0.4f), 1e-6f);
    mixer.SetVolume(SoundCategory::Music, 0.5f);
    mixer.SetVolume(SoundCategory::Effects, 0.5f);
    EXPECT_NEAR(Mix(mixer, 1)[0], std::tanh(0.1f + 0.2f), 1e-6f);
}

TEST(MixerTest, MusicLoopsAndGoesOnWhenAskedForAgain) {
    auto track = std::make_shared<Sound>();
    track->samples = {0.1f, 0.2f, 0.3f};
    Mixer mixer;
    mixer.SetMusic(track);
    // The fourth frame wraps around to the first of the three samples, which leaves 0.2 as the
    // next one to be read.
    std::vector<float> out = Mix(mixer, 4);
    EXPECT_NEAR(out[3], std::tanh(0.1f), 1e-6f);
    mixer.SetMusic(track); // the same track: no restart
    EXPECT_NEAR(Mix(mixer, 1)[0], std::tanh(0.2f), 1e-6f);
    mixer.SetMusic(Level(0.05f)); // another one starts from its beginning
    EXPECT_NEAR(Mix(mixer, 1)[0], std::tanh(0.05f), 1e-6f);
    mixer.SetMusic(nullptr);
    EXPECT_FLOAT_EQ(Mix(mixer, 1)[0], 0);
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

TEST(MixerTest, ALoudPileStaysWithinFullScale) {
    Mixer mixer(16);
    for (int i = 0; i < 16; ++i)
        mixer.Play(Level(0.9f), SoundCategory::Effects, 1, 1);
    const float peak = Mix(mixer, 1)[0];
    // The sum is 16 x 0.9 = 14.4, whose tanh rounds to exactly 1 in float, so the bound has to
    // include 1.
    EXPECT_LE(peak, 1.0f);
    EXPECT_GT(peak, 0.99f);
}

} // namespace
