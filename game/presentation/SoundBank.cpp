/*
 * Renders a sound when it is first asked for and keeps it, so later calls share the same one.
 * MakeAll fills the whole cache ahead of time through the same two methods.
 */
#include "game/presentation/SoundBank.h"

#include "platform/audio/Synth.h"

const std::shared_ptr<const Sound>& SoundBank::Effect(SoundCue cue) {
    const auto index = static_cast<size_t>(cue);
    // A reference to the cache slot, so that the assignment below is kept; an index out of range
    // throws.
    std::shared_ptr<const Sound>& sound = _effects.at(index);
    if (!sound)
        sound = std::make_shared<const Sound>(Synth::Render(_content.effects.at(index)));
    return sound;
}

const std::shared_ptr<const Sound>& SoundBank::Music(MusicTrack track) {
    const auto index = static_cast<size_t>(track);
    std::shared_ptr<const Sound>& sound = _music.at(index);
    if (!sound) {
        const MusicScore& score = _content.music.at(index);
        sound = std::make_shared<const Sound>(Synth::RenderLoop(score.notes, score.seconds));
    }
    return sound;
}

void SoundBank::MakeAll() {
    // Slots are turned back into cues, so the cue values must run from 0 without gaps.
    for (size_t cue = 0; cue < _effects.size(); ++cue)
        Effect(static_cast<SoundCue>(cue));
    for (size_t track = 0; track < _music.size(); ++track)
        Music(static_cast<MusicTrack>(track));
}
