#pragma once

class AchievementManager;
class MinionManager;

// The achievement counters that the crowd's events move: members gathered and taken, the
// player's kills (of a thief's crowd among them), animals caught and time spent alone.
class CrowdAchievements {
public:
    // For as long as the store lives.
    static void Listen(MinionManager& minions, AchievementManager& store);
};
