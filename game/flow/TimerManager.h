#pragma once
#include "platform/scene/Component.h"

// Counts the match down, keeps the clock on the HUD and ends the match on time.
class TimerManager final : public Component {
public:
    static TimerManager* Instance;

    void SetBaseTime(int duration);
    void SetTimer();

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    bool ShouldPopUp(int secondsLeft) const;

    float _remainingTime = 0;
    int _remainingTimeInt = 0;
    int _lastShownTime = 0;
};
