#pragma once
#include <array>
#include <vector>

#include "game/content/SoundCue.h"
#include "platform/audio/Tone.h"

// When the game's events make a sound, and how loud.
struct SoundRules {
    float effectsVolume = 1;
    float musicVolume = 1;
    // A crowd gaining members quickly is heard as a patter, not a roar: at most one join
    // sound per interval, pitched up a little with each member the crowd already has.
    float joinInterval = 0.08f;
    float joinPitchPerMember = 0.0015f;
    float joinMaxPitch = 1.5f;
    float takeOverInterval = 0.1f;
    // How far beyond the edges of the view, as a fraction of it, an event is still heard.
    float hearingMargin = 0.15f;
};

// A loop of notes, ready for the synthesiser.
struct MusicScore {
    std::vector<Tone> notes;
    float seconds = 0;
};

// content/sounds.json: the rules, the tones of every effect and the music's scores.
struct SoundContent {
    SoundRules rules;
    std::array<std::vector<Tone>, kSoundCueNames.size()> effects;
    std::array<MusicScore, kMusicTrackNames.size()> music;
};
