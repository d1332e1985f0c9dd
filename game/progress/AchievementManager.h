#pragma once
#include "game/progress/AchievementKeys.h"
#include "platform/scene/SceneSingleton.h"

// The achievement counters in the preferences store. Only the writes the crowd makes, for
// now: events, temporary counters and the achievements themselves come with the store's work.
class AchievementManager final : public SceneSingleton<AchievementManager> {
public:
    int GetData(AchievementKeys key) const;
    // With best, the value is stored only when it beats the stored one.
    void SetPersistentData(AchievementKeys key, int newData, bool best);
    void IncrementPersistentData(AchievementKeys key, int increment);
};
