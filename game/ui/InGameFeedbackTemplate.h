#pragma once
#include "platform/scene/Prefab.h"

// The floating text over a unit as an editor would have saved it: a world text carried
// by its InGameFeedback. Built inactive, for a pool.
class InGameFeedbackTemplate {
public:
    static Prefab Build();
};
