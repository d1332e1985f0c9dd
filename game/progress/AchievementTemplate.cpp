#include "game/progress/AchievementTemplate.h"

#include "game/progress/Achievement.h"
#include "platform/scene/GameObject.h"

Prefab AchievementTemplate(const AchievementDefinition& definition) {
    return {definition.name, [definition] {
                GameObject* object = GameObject::Create(definition.name);
                auto* achievement = object->AddComponent<Achievement>();
                achievement->unlockableSkinId = definition.unlockableSkinId;
                achievement->description = definition.description;
                achievement->objective = definition.objective;
                achievement->hasProgression = definition.hasProgression;
                achievement->keysToUse = definition.keysToUse;
                return object;
            }};
}
