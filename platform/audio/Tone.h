#pragma once
#include "platform/audio/Waveform.h"

// One note of the synthesiser: a rise over `attack`, then a fall to silence at the end of
// its length, while its pitch glides from one frequency to the other.
struct Tone {
    float start = 0;  // seconds from the start of the sound
    float length = 0; // seconds
    Waveform wave = Waveform::Sine;
    float fromHz = 440;
    float toHz = 440;
    float attack = 0.005f; // seconds, shorter than the length
    float volume = 0.5f;   // 0..1
};
