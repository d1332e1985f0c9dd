#pragma once

// The player's two sound switches, sound effects and music, kept in the profile like the
// vibration switch (on by default). The game reads them at every scene start; the settings
// panel and the window's keys (N effects, M music) flip them.
class SoundSettings {
public:
    // Hands the stored switches to the sound service.
    static void Load();

    // As stored, whether or not a scene has handed them to the service yet.
    static bool EffectsOn();
    static bool MusicOn();
    // Flip the switch, store it and apply it at once; the new value.
    static bool ToggleEffects();
    static bool ToggleMusic();
};
