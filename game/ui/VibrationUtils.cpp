/*
 * Passes vibration requests to the device, Vibrate directly and the others through a shared time
 * gate that refused calls leave unchanged.
 */
#include "game/ui/VibrationUtils.h"

#include "platform/core/Time.h"
#include "platform/input/Handheld.h"

void VibrationUtils::Vibrate(VibrationType) {
    Handheld::Vibrate();
}

void VibrationUtils::StrongVibrate() {
    VibrateWithCustomMax(timeBetweenVibrations);
}

void VibrationUtils::VibrateWithCustomMax(float max) {
    const float now = Time::unscaledTime;
    if (now - lastVibration <= max)
        return;
    lastVibration = now;
    Handheld::Vibrate();
}
