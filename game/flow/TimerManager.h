#pragma once
#include <functional>

#include "platform/scene/SceneSingleton.h"

// Counts the match down, keeps the clock on the HUD and ends the match on time.
class TimerManager final : public SceneSingleton<TimerManager> {
public:
    // Where the seconds left are shown; the scene assembly connects them.
    struct Hooks {
        // A pop-up calls out these seconds left.
        std::function<void(int)> PopUp;
        // The clock: the whole seconds left.
        std::function<void(int)> Clock;
    };

    Hooks hooks;

    void SetBaseTime(int duration);
    void SetTimer();
    float RemainingTime() const { return _remainingTime; }

private:
    void Start() override;
    void Update() override;

    bool ShouldPopUp(int secondsLeft) const;

    float _remainingTime = 0;
    int _remainingTimeInt = 0;
    int _lastShownTime = 0;
};
