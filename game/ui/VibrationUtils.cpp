#include "game/ui/VibrationUtils.h"

#include "platform/input/Handheld.h"

void VibrationUtils::Vibrate(VibrationType) {
    Handheld::Vibrate();
}
