#pragma once
#include <functional>

#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Sequence.h"

// Keeps its object on a target plus an offset once every update has run: at once, with an
// easing that a new target restarts, or with a constant-rate blend. It can turn with the
// target and hold or clamp axes. The camera rig rides the player's leader with it, and each
// crown its leader.
class FollowTarget final : public Component {
public:
    struct EditorReferences {
        Ref<GameObject> target;
        Vector3 offset;
        Vector3 offsetRotation; // Euler degrees added to the target's
    };

    std::function<void()> CameraMovedCallback;
    EditorReferences references;
    float lerpSpeed = 1;  // easing progress per second
    float lerpTime = -1;  // easing progress 0..1; -1 or less: no easing running
    float moveSpeed = -1; // blend rate per second; -1 or less: blend off
    bool lockX = false;
    bool lockY = false;
    bool useRangeX = false;
    Vector2 rangeX{0, 0}; // minimum, maximum
    bool lerping = false;
    bool followRotation = false;
    bool smoothRotation = false;
    float minSmoothAngle = 10;
    float currentAngle = 0;
    Sequence rotationSequence;

    GameObject* Target() const { return references.target.get(); }
    void SetTarget(GameObject* target);

private:
    void LateUpdate() override;
    void OnDestroy() override;

    void Turn(const Transform& target);
    Vector3 Clamped(Vector3 position, const Vector3& start) const;
};
