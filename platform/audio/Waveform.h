#pragma once

// Shapes of the synthesiser's oscillator. Noise holds a new random level at each period,
// so its frequency sets how bright it sounds.
enum class Waveform { Sine, Triangle, Square, Saw, Noise };
