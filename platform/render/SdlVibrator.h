#pragma once
struct _SDL_Haptic;
class InputTranslator;

// Installs the device's vibration as Handheld's vibrator: the first haptic device that can
// rumble, else the gamepad's rumble; with neither, vibrating does nothing.
class SdlVibrator {
public:
    explicit SdlVibrator(const InputTranslator& input);
    ~SdlVibrator();
    SdlVibrator(const SdlVibrator&) = delete;
    SdlVibrator& operator=(const SdlVibrator&) = delete;

private:
    void Pulse() const;

    const InputTranslator& _input;
    _SDL_Haptic* _haptic = nullptr;
};
