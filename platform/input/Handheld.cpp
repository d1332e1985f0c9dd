/*
 * Vibrate calls the function SetVibrator last stored in a process-wide variable, if there is one.
 */
#include "platform/input/Handheld.h"

#include <utility>

namespace {
Handheld::Vibrator vibrator;
}

void Handheld::Vibrate() {
    if (vibrator)
        vibrator();
}

void Handheld::SetVibrator(Vibrator v) {
    vibrator = std::move(v);
}
