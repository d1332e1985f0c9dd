#include "game/flow/TimerManager.h"

#include <algorithm>

#include "game/content/Tuning.h"
#include "game/flow/GameManager.h"
#include "game/flow/MatchState.h"
#include "platform/core/Mathf.h"
#include "platform/core/Time.h"

void TimerManager::SetBaseTime(int duration) {
    _remainingTime = static_cast<float>(duration);
}

void TimerManager::SetTimer() {
    const int secondsLeft = Mathf::CeilToInt(_remainingTime);
    if (ShouldPopUp(secondsLeft)) {
        if (hooks.PopUp)
            hooks.PopUp(secondsLeft);
        _lastShownTime = secondsLeft;
    }
    if (secondsLeft != _remainingTimeInt) {
        _remainingTimeInt = std::max(0, secondsLeft);
        if (hooks.Clock)
            hooks.Clock(_remainingTimeInt);
    }
}

// The last seconds one by one, and a few landmarks before; never the full length itself.
bool TimerManager::ShouldPopUp(int secondsLeft) const {
    if (secondsLeft == _lastShownTime)
        return false;
    const bool landmark = secondsLeft == 10 || secondsLeft % 30 == 0;
    return secondsLeft < 6 || (secondsLeft < Tuning::Get().GameTimerDuration && landmark);
}

// Here rather than at creation: the switchboard may change the match length in between.
void TimerManager::Start() {
    _remainingTime = static_cast<float>(Tuning::Get().GameTimerDuration);
    SetTimer();
}

void TimerManager::Update() {
    if (!MatchState::Get().GameRunning())
        return;
    _remainingTime -= Time::deltaTime;
    SetTimer();
    if (_remainingTime <= 0)
        GameManager::Get().GameOver(false); // leaves the running state: this happens once
}
