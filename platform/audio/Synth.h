#pragma once
#include <vector>

#include "platform/audio/Sound.h"
#include "platform/audio/Tone.h"

// The game's sounds are made here from parameters, not recorded. The same tones always
// give the same samples: noise has a generator of its own and never draws from the game's.
class Synth {
public:
    // The tones mixed together, as long as the last one lasts.
    static Sound Render(const std::vector<Tone>& tones);
    // A loop of `seconds`: a tone that runs past the end goes on from the start, so the
    // loop joins without a gap.
    static Sound RenderLoop(const std::vector<Tone>& tones, float seconds);
};
