#pragma once
#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include "platform/audio/AudioSink.h"
#include "platform/audio/Mixer.h"

// A sink that keeps what it is asked to play instead of playing it. With a mixer it also
// hands everything on, so that voices come and go as the test advances time.
class RecordingSink final : public AudioSink {
public:
    struct Played {
        const Sound* sound;
        SoundCategory category;
        float gain;
        float pitch;
    };

    RecordingSink() = default;
    explicit RecordingSink(Mixer& mixer) : _mixer(&mixer) {}

    std::vector<Played> played;
    std::shared_ptr<const Sound> music;
    std::array<float, kSoundCategoryCount> volumes{-1, -1}; // -1: never set

    void Play(std::shared_ptr<const Sound> sound, SoundCategory category, float gain, float pitch) override {
        played.push_back({sound.get(), category, gain, pitch});
        if (_mixer)
            _mixer->Play(std::move(sound), category, gain, pitch);
    }
    void SetMusic(std::shared_ptr<const Sound> track) override {
        music = track;
        if (_mixer)
            _mixer->SetMusic(std::move(track));
    }
    void SetVolume(SoundCategory category, float volume) override {
        volumes[static_cast<size_t>(category)] = volume;
        if (_mixer)
            _mixer->SetVolume(category, volume);
    }

    long Count(const Sound* sound) const {
        return std::count_if(played.begin(), played.end(),
                             [sound](const Played& p) { return p.sound == sound; });
    }
    float Volume(SoundCategory category) const { return volumes[static_cast<size_t>(category)]; }

private:
    Mixer* _mixer = nullptr;
};
