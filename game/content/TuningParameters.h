#pragma once
#include "platform/core/AnimationCurve.h"

// The tuning values stored with the game scene, defaults being the controller's initial
// values; the game controller holds them as its own fields. Fields no part of the game
// reads are not stored.
struct TuningParameters {
    int GameTimerDuration = 90;
    float BaseRotationSpeed = 10;
    float BaseSpeed = 10;
    float BasePlayerSpeed = 10;
    float FollowRotationSpeed = 8;
    int ModuloMoveSpread = 2;
    float DeffensiveCoeff = 0.65f;
    float AggressiveCoeff = 0.2f;
    float NeutralConversionDelay = 0.5f;
    float EnnemyConversionDelay = 1;
    float SummoningSickness = 1;
    int TeamCount = 10;
    int KillRewardMinions = 10;
    float PlayerSpeedZoomCoeff = 0.8f;
    AnimationCurve DezoomCurve; // crowd size as a fraction of 1500 -> zoom 0..1
    float FOVMin = 35;
    float FOVMax = 80;
    float TimeBetweenHaptics = 0.5f;
    int RVAdditionalMinionCount = 10;
    bool _smoothRotation = false; // public, as the editor may set it
};
