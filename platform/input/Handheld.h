#pragma once
#include <functional>

// The device's vibrator. The window loop installs one where the device has it (a haptic
// device or a gamepad's rumble); without one, Vibrate does nothing.
class Handheld {
public:
    using Vibrator = std::function<void()>;

    // One standard vibration pulse.
    static void Vibrate();
    // An empty vibrator removes it.
    static void SetVibrator(Vibrator vibrator);
};
