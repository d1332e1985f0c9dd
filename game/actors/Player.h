#pragma once
#include <functional>

#include "platform/core/Vector3.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

class MinionBase;
class Rigidbody;

// Steers the player's leader with the stick: it always runs along its own up axis and turns
// toward where the stick points, as seen through the rotated camera rig. The first push of
// a match releases the crowd that stood still on the home screen. Sits on every leader;
// enabled on the player's only.
class Player final : public Component {
public:
    float ControlSmoothness = 1;
    // The player's first move, which ends the hint that shows how to steer.
    std::function<void()> started;

private:
    void Awake() override;
    void Update() override;

    void ReleaseCrowd();
    void Turn(const Vector3& move);

    Ref<Rigidbody> _rigid;
    Ref<MinionBase> _owner;
    Vector3 _lastMove{0, 1, 0};
    bool _started = false;
};
