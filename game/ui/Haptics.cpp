/*
 * Gives short vibration pulses, limited by a stored on/off setting and a minimum gap in time, and
 * saves the setting as soon as it is flipped.
 */
#include "game/ui/Haptics.h"

#include "game/content/Tuning.h"
#include "game/ui/VibrationUtils.h"
#include "platform/core/Time.h"
#include "platform/prefs/Prefs.h"

void Haptics::Awake() {
    _vibrations = Prefs::GetInt(PLAYER_PREFS_VIBRATION, 1) != 0;
}

void Haptics::Haptic() {
    if (!_vibrations || Time::time <= _lastHapticTime + Tuning::Get().TimeBetweenHaptics)
        return;
    VibrationUtils::Vibrate(VibrationUtils::VibrationType::ExtraSmall);
    // Only a pulse that was given restarts the gap; refused calls don't extend it.
    _lastHapticTime = Time::time;
}

bool Haptics::SetVibration() {
    _vibrations = !_vibrations;
    Prefs::SetInt(PLAYER_PREFS_VIBRATION, _vibrations ? 1 : 0);
    return _vibrations;
}
