/*
 * Moves the state forward only; a call out of order trips the assertion and changes nothing.
 */
#include "game/flow/MatchState.h"

#include "platform/core/Assertion.h"

void MatchState::Begin() {
    if (THRONGS_ASSERT(IsOnHome(), "a match begins only from the home screen"))
        _state = STATES::GAME;
}

void MatchState::End() {
    if (THRONGS_ASSERT(!IsGameOver(), "a match ends once"))
        _state = STATES::GAMEOVER;
}
