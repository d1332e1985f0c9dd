/*
 * Scales each turn by the frame's time, so the rate does not depend on the frame rate.
 */
#include "game/presentation/Rotate.h"

#include "platform/core/Time.h"
#include "platform/scene/Transform.h"

void Rotate::Update() {
    transform().Rotate(eulerAngles * (speed * Time::deltaTime));
}
