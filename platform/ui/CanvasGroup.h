#pragma once
#include "platform/scene/Component.h"

// Fades and gates a whole subtree: alpha multiplies down the tree; a group that is not
// interactable or does not block raycasts lets no press reach anything below it.
class CanvasGroup final : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};
