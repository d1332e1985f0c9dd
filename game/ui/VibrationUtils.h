#pragma once

// Device vibrations for the interface and the game's feedback.
class VibrationUtils {
public:
    enum class VibrationType {
        ExtraSmall = 0,
        Light = 1,
        Medium = 2,
        Strong = 3,
        Double = 4,
        DoubleLight = 5,
        Triple = 6
    };

    // The devices we run on have a single pulse, so every type gives that pulse; callers
    // do their own rate limiting.
    static void Vibrate(VibrationType type);
};
