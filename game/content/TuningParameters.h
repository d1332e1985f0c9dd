#pragma once
#include "platform/core/AnimationCurve.h"

// Every tuning value and feature switch of the game, at its initial value. tuning.json
// stores the numbers, the A/B features, the testers' menu and the command line change
// them by name through the table of tunables (Tunables.h). Values no part of the game
// reads are not kept.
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
    bool SmoothRotation = false;

    bool HideUI = false;
    bool HidePlayer = false;
    bool HidePseudos = false;
    bool HideCounter = false;
    bool ForceCrownOnPlayer = false;
    bool CrownDisabled = false;
    bool EnableFeedbacks = true;
    bool LockCamera = false;
    bool NoRV = false;
    bool OnlyGameOverRV = false;
    bool OnlyStartBiggerRV = false;
    bool EndGameFS = false;
    bool InstaKill = false;
    bool NoBanner = false;
    bool RandomMaps = false;
    bool UnlockableMaps = false;
    bool SmartIA = false;
    float IaSightWidth = 0;
    bool ProgressiveIA = false;
    int ProgressiveIANbGame = 20;
    AnimationCurve ProgressiveIANCurve; // adaptation input 0..1 -> sight factor 0..1
};
