#pragma once
#include "game/flow/STATES.h"
#include "platform/scene/SceneSingleton.h"

// Where the match stands in one scene load: HOME, then GAME, then GAMEOVER. Nothing leads
// back to HOME but the scene reload, which builds a new one. The game controller
// (GameManager) moves it; every other part only asks.
class MatchState final : public SceneSingleton<MatchState> {
public:
    STATES State() const { return _state; }
    bool IsOnHome() const { return _state == STATES::HOME; }
    bool GameRunning() const { return _state == STATES::GAME; }
    bool IsGameOver() const { return _state == STATES::GAMEOVER; }

    // HOME -> GAME.
    void Begin();
    // HOME or GAME -> GAMEOVER.
    void End();

private:
    STATES _state = STATES::HOME;
};
