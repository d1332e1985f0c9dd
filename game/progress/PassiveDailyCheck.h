#pragma once
#include "game/content/PrefsKeys.h"
#include "platform/routines/Routine.h"
#include "platform/scene/Component.h"

// Counts the player's returns after more than a day away: each time the game comes back
// into focus it compares now with the last time it had focus, both in UTC.
class PassiveDailyCheck final : public Component {
public:
    static constexpr const char* PLAYER_PREFS_LAST_CONNECTION = PrefsKeys::LAST_CONNECTION;

    void Check();

private:
    void Awake() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    Routine CheckAfterStartUp();
};
