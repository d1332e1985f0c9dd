#include "game/flow/CameraMovement.h"

#include "platform/core/Quaternion.h"
#include "platform/core/Time.h"
#include "platform/scene/Transform.h"

namespace {
constexpr float kDegreesPerSecond = 75;
}

void CameraMovement::Update() {
    const Quaternion turn = Quaternion::AngleAxis(kDegreesPerSecond * Time::deltaTime, Vector3::up());
    Transform& self = transform();
    // About the origin: the position swings round and the object turns with it.
    self.SetPositionAndRotation(turn * self.position(), turn * self.rotation());
}
