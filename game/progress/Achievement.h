#pragma once
#include <string>
#include <vector>

#include "game/content/AchievementKeys.h"
#include "platform/scene/Component.h"

// One achievement: a counter to bring to an objective, and the skin it unlocks once reached.
// It listens to its counters while enabled and validates itself, once and for good, when
// the first of them reaches the objective.
class Achievement : public Component {
public:
    std::string achievementId; // the object's name followed by the objective
    std::string unlockableSkinId;
    std::string description; // localisation key
    int objective = 0;
    bool hasProgression = false;
    std::vector<std::string> keysString;
    std::vector<AchievementKeys> keysToUse; // the first one measures progress

    // The objective once validated, else the measured counter.
    virtual int GetCurrentState() const;
    virtual int GetRealCurrentState() const;
    virtual int GetObjective() const { return objective; }
    // Not clamped: a counter beyond the objective gives more than 1.
    virtual float GetPercent() const;
    // The translated description, "{X}" shown as the objective in the skin's colour.
    virtual std::string GetDescription() const;
    virtual bool IsValid() const { return GetCurrentState() >= GetObjective(); }
    virtual void OnValidation();

    // The store holds the marker under the id ("{0}_v", PrefsKeys::AchievementValidated).
    bool IsValidated() const;
    // Marks the achievement with the UTC time (ISO 8601), then unlocks its skin.
    void Validate();
    void CheckValidation();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::string ValidatedKey() const;
};
