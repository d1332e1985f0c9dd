/*
 * Renders lists of tones by adding each in turn to a buffer that starts silent. Render sizes the
 * buffer by the tone that ends last, RenderLoop by the length asked for, and both share
 * RenderInto, differing only in whether tones wrap round the end. For each sample AddTone
 * multiplies volume, envelope and oscillator.
 */
#include "platform/audio/Synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace {
size_t ToSamples(float seconds) {
    return static_cast<size_t>(std::lround(std::max(0.0f, seconds) * Sound::kSampleRate));
}

// xorshift32: enough for noise, and independent of the game's generator.
class NoiseSource {
public:
    // Xorshift never leaves a state of zero, so the lowest bit is forced on.
    explicit NoiseSource(uint32_t seed) : _state(seed | 1u) {}
    float Next() {
        _state ^= _state << 13;
        _state ^= _state >> 17;
        _state ^= _state << 5;
        return static_cast<float>(_state) / 2147483648.0f - 1.0f;
    }

private:
    uint32_t _state;
};

// Expects a phase from 0 up to but not including 1. The triangle starts at 1, reaches -1 at phase
// 0.5 and climbs back.
float Oscillator(Waveform wave, double phase, float noiseLevel) {
    switch (wave) {
    case Waveform::Sine:
        return static_cast<float>(std::sin(2 * std::numbers::pi * phase));
    case Waveform::Triangle:
        return static_cast<float>(4 * std::abs(phase - 0.5) - 1);
    case Waveform::Square:
        return phase < 0.5 ? 1.0f : -1.0f;
    case Waveform::Saw:
        return static_cast<float>(2 * phase - 1);
    case Waveform::Noise:
        return noiseLevel;
    }
    return 0;
}

// A straight rise, then a fall that is quick at first and ends at zero: no click at
// either end.
float Envelope(size_t sample, size_t attack, size_t length) {
    // With an attack of 100 and a length of 500, sample 50 gives 0.5 and sample 300, halfway down
    // the fall, gives 0.25. An attack of 0 skips this branch and so the division.
    if (sample < attack)
        return static_cast<float>(sample) / static_cast<float>(attack);
    const float fall =
        static_cast<float>(sample - attack) / static_cast<float>(std::max<size_t>(1, length - attack));
    const float left = 1 - fall;
    return left * left;
}

// Adds the tone into the buffer; with `wrap`, samples past the end go on from the start.
void AddTone(const Tone& tone, uint32_t seed, std::vector<float>& buffer, bool wrap) {
    const size_t start = ToSamples(tone.start);
    const size_t length = ToSamples(tone.length);
    // Capped because Envelope subtracts the attack from the length in unsigned arithmetic, which
    // would wrap round.
    const size_t attack = std::min(length, ToSamples(tone.attack));
    if (buffer.empty() || length == 0 || !(tone.fromHz > 0) || !(tone.toHz > 0))
        return;
    double frequency = tone.fromHz;
    // The factor per sample that multiplies up to toHz / fromHz over the whole length. A glide
    // from 440 to 880 Hz is therefore near 622 Hz at its middle, an equal musical step in each
    // half.
    const double glide =
        std::pow(static_cast<double>(tone.toHz) / tone.fromHz, 1.0 / static_cast<double>(length));
    double phase = 0;
    NoiseSource noise(seed);
    float noiseLevel = noise.Next();
    for (size_t i = 0; i < length; ++i) {
        size_t at = start + i;
        if (at >= buffer.size()) {
            if (!wrap)
                return;
            // In a loop of 100 samples, a tone's sample at 105 lands on 5.
            at %= buffer.size();
        }
        buffer[at] += tone.volume * Envelope(i, attack, length) * Oscillator(tone.wave, phase, noiseLevel);
        phase += frequency / Sound::kSampleRate;
        if (phase >= 1) {
            // Floor, since a frequency above the sample rate can pass more than one period in a
            // single step.
            phase -= std::floor(phase);
            noiseLevel = noise.Next();
        }
        frequency *= glide;
    }
}

Sound RenderInto(const std::vector<Tone>& tones, size_t samples, bool wrap) {
    Sound sound;
    sound.samples.assign(samples, 0.0f);
    uint32_t seed = 0x9E3779B9u;
    for (const Tone& tone : tones)
        AddTone(tone, seed++, sound.samples, wrap);
    return sound;
}
} // namespace

Sound Synth::Render(const std::vector<Tone>& tones) {
    // Starting from 0 makes an empty list give an empty sound.
    float end = 0;
    for (const Tone& tone : tones)
        end = std::max(end, tone.start + tone.length);
    return RenderInto(tones, ToSamples(end), false);
}

Sound Synth::RenderLoop(const std::vector<Tone>& tones, float seconds) {
    return RenderInto(tones, ToSamples(seconds), true);
}
