#pragma once
#include "game/content/SoundContent.h"
#include "platform/content/ContentValue.h"

// Reads sounds.json: the volumes and rules of the game's sounds, every effect as a list of
// tones, and the two music loops as note text ("C4 E4/2 -/2 | G4/4": a note name with its
// octave, its length in steps after a slash, "-" for a rest, "|" between bars for the eye).
SoundContent ReadSounds(const ContentValue& root);
