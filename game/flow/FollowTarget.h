#pragma once
#include "platform/core/Vector3.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

// Keeps its object on the target plus an offset, after every update. Only the plain
// follow for now: easing, rotation and axis locks come with the follow component's work.
class FollowTarget final : public Component {
public:
    struct EditorReferences {
        Ref<GameObject> target;
        Vector3 offset;
    };

    EditorReferences references;
    bool lerping = false;
    float lerpTime = -1;

    GameObject* Target() const { return references.target.get(); }
    void SetTarget(GameObject* target);

private:
    void LateUpdate() override;
};
