/*
 * Turns an achievement's definition into a prefab, which is a name and a function that builds the
 * object. The kind picks the component class, and the other fields are copied onto it.
 */
#include "game/progress/AchievementTemplate.h"

#include "game/progress/Achievement.h"
#include "game/skins/ConsecutiveDays.h"
#include "game/skins/GetRank.h"
#include "platform/scene/GameObject.h"

namespace {
Achievement& AddAchievement(GameObject& object, AchievementDefinition::Kind kind) {
    switch (kind) {
    case AchievementDefinition::Kind::ConsecutiveDays:
        return *object.AddComponent<ConsecutiveDays>();
    case AchievementDefinition::Kind::GetRank:
        return *object.AddComponent<GetRank>();
    case AchievementDefinition::Kind::Achievement:
        // Leaves the switch for the common return, so a kind without a case of its own also gets
        // the plain class.
        break;
    }
    return *object.AddComponent<Achievement>();
}
} // namespace

Prefab AchievementTemplate(const AchievementDefinition& definition) {
    // The definition is captured by copy, so the prefab does not depend on the caller's object
    // staying alive.
    return {definition.name, [definition] {
                GameObject* object = GameObject::Create(definition.name);
                Achievement& achievement = AddAchievement(*object, definition.kind);
                achievement.unlockableSkinId = definition.unlockableSkinId;
                achievement.description = definition.description;
                // Achievement::Awake reads the objective and keysToUse, so both must be set before
                // it runs.
                achievement.objective = definition.objective;
                achievement.hasProgression = definition.hasProgression;
                achievement.keysToUse = definition.keysToUse;
                return object;
            }};
}
