#pragma once

// Where the match stands, as far as the crowd's rules care.
enum class MatchPhase { Home, Running, Over };

// What the crowd and its spawner read of the match when one of their rules applies: the
// phase, the speeds, delays and counts of the tuning, and the flags of the features that
// change a rule.
struct CrowdRules {
    MatchPhase Phase = MatchPhase::Home;
    float BaseSpeed = 10;
    // The player's crowd runs faster as the view zooms out.
    float PlayerSpeed = 10;
    float FollowRotationSpeed = 8;
    // Members are steered one in this many per frame.
    int ModuloMoveSpread = 2;
    float NeutralConversionDelay = 0.5f;
    float EnnemyConversionDelay = 1;
    // A unit that just joined takes no other for this long.
    float SummoningSickness = 1;
    int TeamCount = 10;
    // The match's length in seconds: the spawner refills the streets over a share of it.
    int GameTimerDuration = 90;
    int KillRewardMinions = 10;
    // A larger crowd reaches a leader through its repulse zone, members and all.
    bool InstaKill = false;

    bool OnHome() const { return Phase == MatchPhase::Home; }
    bool Running() const { return Phase == MatchPhase::Running; }
};
