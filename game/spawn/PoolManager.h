#pragma once
#include "game/spawn/ObjectPool.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneSingleton.h"

// Gives the rest of the game the three shared pools: floating texts and the enrolment
// bursts of the bots' crowds and of the player's.
class PoolManager final : public SceneSingleton<PoolManager> {
public:
    struct EditorReferences {
        Ref<ObjectPool> FeedbackPool;
        Ref<ObjectPool> EnrollFXPool;
        Ref<ObjectPool> EnrollFXPoolPlayer;
    };

    EditorReferences references;
};
