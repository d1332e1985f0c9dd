#pragma once
#include <string>

#include "platform/scene/SceneSingleton.h"

// The short pulse under the floating texts, and the player's switch for it.
class Haptics final : public SceneSingleton<Haptics> {
public:
    static inline const std::string PLAYER_PREFS_VIBRATION = "PLAYER_PREFS_VIBRATION";

    // A short pulse, at most one per TimeBetweenHaptics.
    void Haptic();
    // Flips and stores the setting; returns the new one.
    bool SetVibration();
    bool Vibrations() const { return _vibrations; }

private:
    void Awake() override;

    bool _vibrations = true;
    float _lastHapticTime = 0;
};
