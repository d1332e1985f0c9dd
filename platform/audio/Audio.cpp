/*
 * Keeps the sound settings and the requested music in one static state and passes them to the
 * sink, if there is one. The setters change the state and then call Refresh, which sends the sink
 * both volumes and the music again; effects go straight through and are not remembered.
 */
#include "platform/audio/Audio.h"

#include <algorithm>
#include <array>

#include "platform/scene/SceneServices.h"

namespace {
struct State {
    AudioSink* sink = nullptr;
    std::shared_ptr<const Sound> music;
    std::array<float, kSoundCategoryCount> volumes{1, 1};
    std::array<bool, kSoundCategoryCount> enabled{true, true};
};
State state;

size_t Index(SoundCategory category) {
    return static_cast<size_t>(category);
}

// Switch and volume are stored apart: at volume 0.4, switching off gives 0 and switching on again
// gives 0.4.
float AudibleVolume(SoundCategory category) {
    return state.enabled[Index(category)] ? state.volumes[Index(category)] : 0.0f;
}

// Brings the sink up to date with everything but the effects already started.
void Refresh() {
    if (!state.sink)
        return;
    for (const SoundCategory category : {SoundCategory::Effects, SoundCategory::Music})
        state.sink->SetVolume(category, AudibleVolume(category));
    // Depends on the switch, not the volume: at volume 0 the track keeps looping unheard, while
    // switching off passes null and ends it.
    state.sink->SetMusic(Audio::IsEnabled(SoundCategory::Music) ? state.music : nullptr);
}
} // namespace

void Audio::SetSink(AudioSink* sink) {
    state.sink = sink;
    Refresh();
}

bool Audio::HasSink() {
    return state.sink != nullptr;
}

bool Audio::Plays(SoundCategory category) {
    return state.sink && AudibleVolume(category) > 0;
}

void Audio::PlayEffect(std::shared_ptr<const Sound> sound, float gain, float pitch) {
    // The gain goes on unscaled, because the sink has the category's volume from Refresh.
    if (Plays(SoundCategory::Effects))
        state.sink->Play(std::move(sound), SoundCategory::Effects, gain, pitch);
}

void Audio::PlayMusic(std::shared_ptr<const Sound> track) {
    state.music = std::move(track);
    Refresh();
}

void Audio::SetVolume(SoundCategory category, float volume) {
    state.volumes[Index(category)] = std::clamp(volume, 0.0f, 1.0f);
    Refresh();
}

float Audio::Volume(SoundCategory category) {
    return state.volumes[Index(category)];
}

void Audio::SetEnabled(SoundCategory category, bool enabled) {
    state.enabled[Index(category)] = enabled;
    Refresh();
}

bool Audio::IsEnabled(SoundCategory category) {
    return state.enabled[Index(category)];
}

void Audio::Reset() {
    // Makes no call on the old sink, just drops the pointer and the track.
    state = State{};
}

namespace {
// A launch starts with no sound.
[[maybe_unused]] const bool registered = SceneServices::Register({.atLaunch = &Audio::Reset});
} // namespace
