#pragma once
#include "platform/core/Vector3.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/tween/TweenHandle.h"
#include "platform/ui/RectTransform.h"

class Camera;

// A short-lived arrow at the screen edge that points toward a world position out of view;
// it pops in, holds and vanishes, then destroys itself.
class UIDangerArrow final : public Component {
public:
    struct EditorReferences {
        Ref<RectTransform> RectRoot;
        // Drawn on the arrow, kept upright as it turns.
        Ref<GameObject> Circle;
        Ref<GameObject> Sign;
    };

    // A position further below the player's leader than this is warned of along the bottom edge.
    static constexpr float FarBelow = 40;

    EditorReferences references;
    // Added to the watched position's z before it is projected.
    float offset = 0;

    void SetWorldPosition(const Vector3& worldPos);
    void Bump();

    // 0 for a vector pointing up, growing counter-clockwise, in [0, 360).
    static float Angle(float x, float y);

private:
    void OnDestroy() override;

    Ref<Camera> _mainCamera;
    TweenHandle _bumpSeq;
};
