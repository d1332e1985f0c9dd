/*
 * Keeps the two sound switches in Prefs as integers, 0 for off and anything else for on, and
 * passes their state on to Audio. The public methods only pick a Switch record; the helpers read,
 * flip and store it.
 */
#include "game/ui/SoundSettings.h"

#include "game/content/PrefsKeys.h"
#include "platform/audio/Audio.h"
#include "platform/prefs/Prefs.h"

namespace {
struct Switch {
    SoundCategory category;
    const char* key;
    int fallback;
};
constexpr Switch kEffects{SoundCategory::Effects, PrefsKeys::PLAYER_PREFS_SOUND_EFFECTS,
                          PrefsKeys::SOUND_EFFECTS_DEFAULT};
constexpr Switch kMusic{SoundCategory::Music, PrefsKeys::PLAYER_PREFS_MUSIC, PrefsKeys::MUSIC_DEFAULT};

bool Stored(const Switch& which) {
    return Prefs::GetInt(which.key, which.fallback) != 0;
}

void Load(const Switch& which) {
    Audio::SetEnabled(which.category, Stored(which));
}

bool Toggle(const Switch& which) {
    // Starts from the stored value, not from Audio's state, so it flips correctly even before Load
    // has run.
    const bool on = !Stored(which);
    Prefs::SetInt(which.key, on ? 1 : 0);
    Audio::SetEnabled(which.category, on);
    return on;
}
} // namespace

void SoundSettings::Load() {
    ::Load(kEffects);
    ::Load(kMusic);
}

bool SoundSettings::EffectsOn() {
    return Stored(kEffects);
}

bool SoundSettings::MusicOn() {
    return Stored(kMusic);
}

bool SoundSettings::ToggleEffects() {
    return Toggle(kEffects);
}

bool SoundSettings::ToggleMusic() {
    return Toggle(kMusic);
}
