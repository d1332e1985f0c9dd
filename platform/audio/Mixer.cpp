#include "platform/audio/Mixer.h"

#include <algorithm>
#include <cmath>

namespace {
size_t Index(SoundCategory category) {
    return static_cast<size_t>(category);
}

// The share of the way to its target a level moves in one sample, for a time constant.
float Step(float seconds) {
    return 1 - std::exp(-1 / (seconds * static_cast<float>(Sound::kSampleRate)));
}

// Effects quieter than this (-50 dBFS) are their tails: the music comes back under them.
constexpr float kEffectsHeard = 0.003f;
// The effects' level holds over a cycle of their lowest notes.
const float kEffectsRelease = Step(0.05f);
// The music ducks within a few milliseconds of an effect and rises again over a quarter
// of a second.
const float kDuckAttack = Step(0.003f);
const float kDuckRelease = Step(0.25f);
const float kLimitRelease = Step(0.2f);
} // namespace

Mixer::Mixer(int voiceLimit) : _voices(static_cast<size_t>(std::max(1, voiceLimit))) {}

void Mixer::Play(std::shared_ptr<const Sound> sound, SoundCategory category, float gain, float pitch) {
    // Written as negated comparisons so that NaN is refused along with zero and negative values. A
    // pitch of 0 would never reach the end of its sound and would hold its voice.
    if (!sound || sound->samples.empty() || !(gain > 0) || !(pitch > 0))
        return;
    const std::lock_guard lock(_mutex);
    Voice& voice = FreeOrOldestVoice();
    voice = {std::move(sound), category, 0, gain, pitch, ++_starts};
}

void Mixer::SetMusic(std::shared_ptr<const Sound> track) {
    if (track && track->samples.empty())
        track = nullptr;
    const std::lock_guard lock(_mutex);
    // Audio sends the music again on every volume or switch change. Without this test each of
    // those would restart the track.
    if (track == _music)
        return;
    _music = std::move(track);
    _musicPosition = 0;
}

void Mixer::SetVolume(SoundCategory category, float volume) {
    const std::lock_guard lock(_mutex);
    _volumes[Index(category)] = std::clamp(volume, 0.0f, 1.0f);
}

void Mixer::Mix(float* out, int frames, Parts* parts) {
    frames = std::max(0, frames);
    const std::lock_guard lock(_mutex);
    _effectsPart.assign(static_cast<size_t>(frames), 0.0f);
    _musicPart.assign(static_cast<size_t>(frames), 0.0f);
    for (Voice& voice : _voices)
        if (voice.sound)
            MixVoice(voice, _effectsPart.data(), frames);
    if (_music)
        MixMusic(_musicPart.data(), frames);
    Master(out, frames);
    if (parts) {
        parts->effects = _effectsPart;
        parts->music = _musicPart;
    }
}

// Ducks the music under the effects, then raises the sum and limits it.
void Mixer::Master(float* out, int frames) {
    for (size_t i = 0; i < static_cast<size_t>(frames); ++i) {
        const float effect = std::abs(_effectsPart[i]);
        _effectsLevel =
            effect > _effectsLevel ? effect : _effectsLevel + (effect - _effectsLevel) * kEffectsRelease;
        const bool ducked = _effectsLevel > kEffectsHeard;
        _musicGain += ((ducked ? kDuckedMusic : 1) - _musicGain) * (ducked ? kDuckAttack : kDuckRelease);
        _musicPart[i] *= _musicGain;
        const float mixed = (_effectsPart[i] + _musicPart[i]) * kLoudness;
        if (std::abs(mixed) * _limit > kCeiling)
            _limit = kCeiling / std::abs(mixed);
        out[i] = std::clamp(mixed * _limit, -kCeiling, kCeiling); // the last rounding too
        _limit += (1 - _limit) * kLimitRelease;
    }
}

int Mixer::ActiveVoices() const {
    const std::lock_guard lock(_mutex);
    return static_cast<int>(
        std::count_if(_voices.begin(), _voices.end(), [](const Voice& v) { return v.sound; }));
}

int Mixer::StolenVoices() const {
    const std::lock_guard lock(_mutex);
    return _stolen;
}

Mixer::Voice& Mixer::FreeOrOldestVoice() {
    const auto free = std::find_if(_voices.begin(), _voices.end(), [](const Voice& v) { return !v.sound; });
    if (free != _voices.end())
        return *free;
    ++_stolen;
    return *std::min_element(_voices.begin(), _voices.end(),
                             [](const Voice& a, const Voice& b) { return a.started < b.started; });
}

// Read at the voice's pitch, between samples by straight lines.
void Mixer::MixVoice(Voice& voice, float* out, int frames) const {
    const std::vector<float>& samples = voice.sound->samples;
    const double end = static_cast<double>(samples.size());
    const float gain = voice.gain * _volumes[Index(voice.category)];
    for (int i = 0; i < frames && voice.position < end; ++i) {
        const auto at = static_cast<size_t>(voice.position);
        // A position of 2.25 gives three quarters of sample 2 and one quarter of sample 3. The
        // last sample has no successor and blends towards silence.
        const float next = at + 1 < samples.size() ? samples[at + 1] : 0.0f;
        const auto fraction = static_cast<float>(voice.position - static_cast<double>(at));
        out[i] += gain * (samples[at] + (next - samples[at]) * fraction);
        voice.position += voice.pitch;
    }
    if (voice.position >= end)
        voice.sound = nullptr;
}

void Mixer::MixMusic(float* out, int frames) {
    const std::vector<float>& samples = _music->samples;
    const float gain = _volumes[Index(SoundCategory::Music)];
    for (int i = 0; i < frames; ++i) {
        // The index is valid because SetMusic turns an empty track into none and resets the
        // position for a new one.
        out[i] += gain * samples[_musicPosition];
        if (++_musicPosition == samples.size())
            _musicPosition = 0;
    }
}
