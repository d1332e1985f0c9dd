#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/audio/AudioSink.h"

// Mixes many short effects and one music loop into a mono stream. Effects share a fixed
// number of voices: a new effect when all are busy takes the voice of the oldest one, so a
// burst of events costs no more than the limit and the latest is always heard. The music
// ducks under the effects, so that they stand out: it falls to kDuckedMusic of its level
// while one sounds and comes back a moment after. The mix is then raised to the loudness
// games are played at and held under kCeiling by a limiter, which takes the gain down at
// once on a peak and gives it back slowly. Play and friends come from the main thread, Mix
// from the device's; a lock keeps them apart.
class Mixer final : public AudioSink {
public:
    static constexpr int kDefaultVoices = 16;
    static constexpr float kDuckedMusic = 0.35f; // about -9 dB
    static constexpr float kLoudness = 3.2f;     // about +10 dB on the whole mix
    static constexpr float kCeiling = 0.89f;     // -1 dBFS: nothing reaches full scale

    // What the effects and the music, as ducked, each put into the stream, before the mix
    // is raised and limited: what a listener hears of one against the other.
    struct Parts {
        std::vector<float> effects;
        std::vector<float> music;
    };

    explicit Mixer(int voiceLimit = kDefaultVoices);

    void Play(std::shared_ptr<const Sound> sound, SoundCategory category, float gain, float pitch) override;
    void SetMusic(std::shared_ptr<const Sound> track) override;
    void SetVolume(SoundCategory category, float volume) override;

    // Writes the next `frames` samples of everything playing, within -kCeiling..kCeiling;
    // and each part's, when asked.
    void Mix(float* out, int frames, Parts* parts = nullptr);

    int voiceLimit() const { return static_cast<int>(_voices.size()); }
    int ActiveVoices() const;
    // Effects cut short to make room for newer ones, since the mixer was made.
    int StolenVoices() const;

private:
    struct Voice {
        std::shared_ptr<const Sound> sound; // none: the voice is free
        SoundCategory category = SoundCategory::Effects;
        double position = 0; // in samples of the sound
        float gain = 1;
        float pitch = 1;
        uint64_t started = 0; // order of starting, for stealing the oldest
    };

    Voice& FreeOrOldestVoice();
    void MixVoice(Voice& voice, float* out, int frames) const;
    void MixMusic(float* out, int frames);
    void Master(float* out, int frames);

    mutable std::mutex _mutex;
    std::vector<Voice> _voices;
    std::shared_ptr<const Sound> _music;
    size_t _musicPosition = 0;
    std::array<float, kSoundCategoryCount> _volumes{1, 1};
    uint64_t _starts = 0;
    int _stolen = 0;
    std::vector<float> _effectsPart, _musicPart; // this buffer's parts
    float _effectsLevel = 0;                     // the effects' recent peak
    float _musicGain = 1;                        // 1, or on its way to kDuckedMusic and back
    float _limit = 1;                            // the limiter's gain
};
