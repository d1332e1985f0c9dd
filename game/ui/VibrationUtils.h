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

    // Unscaled seconds since start at the last rate-limited vibration.
    static inline float lastVibration = 0;
    // The least gap between two of StrongVibrate's.
    static inline float timeBetweenVibrations = 1;

    // The devices we run on have a single pulse, so every type gives that pulse; callers
    // do their own rate limiting.
    static void Vibrate(VibrationType type);
    // The device's standard vibration, at most once per timeBetweenVibrations.
    static void StrongVibrate();
    // The same, at most once per `max` seconds; both limits share the last vibration's time.
    static void VibrateWithCustomMax(float max);
};
