/*
 * Sets the joystick's movement range and turns on the SmoothRotation tunable.
 */
#include "game/features/FeatureSmoothRotation.h"

#include "game/content/Tuning.h"
#include "platform/input/Joystick.h"
#include "platform/scene/GameObject.h"

void FeatureSmoothRotation::OnApplyTesting() {
    // Without such an object or component the range is skipped, but the tunable is still set.
    if (GameObject* object = GameObject::Find("Joystick"))
        if (Joystick* joystick = object->GetComponent<Joystick>())
            joystick->MovementRange = 100;
    Tuning::Get().Set("SmoothRotation", true);
}
