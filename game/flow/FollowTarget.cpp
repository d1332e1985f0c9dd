#include "game/flow/FollowTarget.h"

void FollowTarget::SetTarget(GameObject* target) {
    if (lerping)
        lerpTime = 0;
    references.target = target;
}

void FollowTarget::LateUpdate() {
    if (const GameObject* target = references.target.get())
        transform().SetPosition(target->transform().position() + references.offset);
}
