#pragma once
#include <string>

#include "game/crowd/TeamId.h"
#include "platform/core/Signal.h"

class MinionBase;

// What the crowd tells the rest of the game, raised where its rules take effect. The
// heads-up display, the camera zoom and the achievement counters listen; the scene
// assembly connects them, so the crowd runs the same with nobody listening.
struct CrowdEvents {
    // A member joined or left a team: the standings may have changed. Raised by every
    // departure, and by an arrival while the match runs.
    Signal<> MembershipChanged;
    // The player's crowd gained a neutral unit or lost a member (a member taken from
    // another crowd does not count): its size now.
    Signal<int> PlayerCrowdResized;
    // A unit joined the player's crowd with a text to float over it, at this size factor.
    Signal<MinionBase&, const std::string&, float> PlayerGainShown;
    // A unit joined the player's crowd during the match of its own accord (not placed by
    // the spawner): the team it was taken from, or None for a neutral. A steal is booked
    // (MinionManager::GetMostStolen) before this is raised.
    Signal<TeamId> PlayerEnrolled;
    // A unit joined a crowd of its own accord while the match runs (not placed by the
    // spawner): its new team, then the team it was taken from (None for a neutral).
    Signal<TeamId, TeamId> UnitConverted;
    // A leader died: its team, then the killer's.
    Signal<TeamId, TeamId> LeaderKilled;
    // The dead leader's body has stopped driving itself, before the killer's reward: the
    // match counts the death here.
    Signal<const MinionBase&> LeaderDied;
    // A team's kill count in this match went up: the team, then its count.
    Signal<TeamId, int> KillBooked;
    // The player's leader has been without members for this many whole seconds; raised
    // every steering frame while it is.
    Signal<int> PlayerAlone;
    // Every team was shown in its look anew (the colour-vision choice changed): the
    // standings draw their colours and marks again.
    Signal<> LooksChanged;
};
