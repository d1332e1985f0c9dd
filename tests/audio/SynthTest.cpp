/*
 * Renders short tone lists through Synth and measures the samples that come back, with no audio
 * device involved. The helpers reduce a sound to two numbers: upward zero crossings, which stand
 * for pitch, and the largest magnitude, which stands for loudness. The tests use these to check
 * length, pitch, volume, repeatable noise and the wrap of a loop.
 */
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

#include "platform/audio/Synth.h"
#include "platform/core/Random.h"

namespace {

// The frequency is passed twice, as start and end, so the tone holds its pitch.
Tone Sine(float hz, float length, float start = 0) {
    return {start, length, Waveform::Sine, hz, hz, 0.005f, 0.5f};
}

// A periodic wave rises through zero once a cycle, so the count over one second is about its
// frequency. Starting at from + 1 keeps samples[i - 1] inside the range.
int RisingCrossings(const std::vector<float>& samples, size_t from, size_t to) {
    int crossings = 0;
    for (size_t i = from + 1; i < to; ++i)
        crossings += samples[i - 1] < 0 && samples[i] >= 0;
    return crossings;
}

float Peak(const std::vector<float>& samples) {
    float peak = 0;
    for (const float s : samples)
        peak = std::max(peak, std::abs(s));
    return peak;
}

TEST(SynthTest, AnEffectLastsToTheEndOfItsLastTone) {
    const Sound sound = Synth::Render({Sine(440, 0.1f), Sine(660, 0.15f, 0.1f)});
    // The second tone starts at 0.1 s and lasts 0.15 s, so the sound is 0.25 s long; adding 0.5
    // rounds to the nearest sample.
    EXPECT_EQ(sound.samples.size(), static_cast<size_t>(0.25f * Sound::kSampleRate + 0.5f));
    EXPECT_FLOAT_EQ(sound.samples.front(), 0); // the attack starts from silence
    EXPECT_LT(std::abs(sound.samples.back()), 0.01f);
    EXPECT_LE(Peak(sound.samples), 0.5f);
    EXPECT_GT(Peak(sound.samples), 0.4f);
}

TEST(SynthTest, ToneSoundsAtItsFrequencyAndGlides) {
    const Sound steady = Synth::Render({Sine(441, 1)});
    EXPECT_NEAR(RisingCrossings(steady.samples, 0, steady.samples.size()), 441, 2);

    const Sound glide = Synth::Render({{0, 1, Waveform::Saw, 200, 800, 0.005f, 0.5f}});
    const size_t half = glide.samples.size() / 2;
    // A straight glide would average 350 Hz in the first half and 650 in the second, a ratio near
    // 1.86, so 1.5 leaves room.
    EXPECT_GT(RisingCrossings(glide.samples, half, glide.samples.size()),
              RisingCrossings(glide.samples, 0, half) * 3 / 2);
}

TEST(SynthTest, EveryWaveformStaysWithinItsVolume) {
    for (const Waveform wave :
         {Waveform::Sine, Waveform::Triangle, Waveform::Square, Waveform::Saw, Waveform::Noise}) {
        const Sound sound = Synth::Render({{0, 0.2f, wave, 300, 300, 0.01f, 0.4f}});
        EXPECT_LE(Peak(sound.samples), 0.4f + 1e-5f) << static_cast<int>(wave);
        EXPECT_GT(Peak(sound.samples), 0.1f) << static_cast<int>(wave);
    }
}

TEST(SynthTest, NoiseIsTheSameEveryTimeAndLeavesTheGamesGeneratorAlone) {
    const std::vector<Tone> tones{{0, 0.1f, Waveform::Noise, 3000, 300, 0.002f, 0.3f}};
    Random::InitState(5);
    const float untouched = Random::Value();
    // Seeding again rewinds the generator, so the draw after rendering equals the earlier one only
    // if Render took nothing from it.
    Random::InitState(5);
    const Sound first = Synth::Render(tones);
    EXPECT_EQ(Random::Value(), untouched);
    EXPECT_EQ(Synth::Render(tones).samples, first.samples);
}

TEST(SynthTest, ALoopCarriesATailOverToItsStart) {
    // The tone runs from 0.9 s to 1.1 s in a loop of 1 s, so its last 0.1 s must be mixed into the
    // start.
    const Sound loop = Synth::RenderLoop({Sine(440, 0.2f, 0.9f)}, 1);
    EXPECT_EQ(loop.samples.size(), static_cast<size_t>(Sound::kSampleRate));
    const std::vector<float> head(loop.samples.begin(), loop.samples.begin() + 4410);
    EXPECT_GT(Peak(head), 0.05f);
    const std::vector<float> middle(loop.samples.begin() + 22050, loop.samples.begin() + 30000);
    EXPECT_EQ(Peak(middle), 0);
}

} // namespace
