#pragma once
#include "game/spawn/ObjectPool.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

// Gives the rest of the game the three shared pools: floating texts and the enrolment
// bursts of the bots' crowds and of the player's.
class PoolManager final : public Component {
public:
    struct EditorReferences {
        Ref<ObjectPool> FeedbackPool;
        Ref<ObjectPool> EnrollFXPool;
        Ref<ObjectPool> EnrollFXPoolPlayer;
    };

    static PoolManager* Instance;

    EditorReferences references;

private:
    void Awake() override;
    void OnDestroy() override;
};
