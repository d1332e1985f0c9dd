/*
 * Moves every walker a step along its circle around the origin each frame and turns it to face its
 * way, straight from the stored angle.
 */
#include "app/DemoCrowd.h"

#include <cmath>
#include <numbers>

#include "platform/core/Quaternion.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Transform.h"

void DemoCrowd::Update() {
    if (Input::GetKeyDown(KeyCode::Escape))
        Engine::Current().RequestQuit();
    for (Walker& walker : walkers) {
        // Dividing by the radius turns units per second into radians: 4.8 at radius 4 is 1.2 a
        // second.
        walker.angle += walker.speed / walker.radius * Time::deltaTime;
        const float c = std::cos(walker.angle), s = std::sin(walker.angle);
        // A unit runs along its own +y: along the circle's tangent.
        const float heading =
            walker.angle * 180 / std::numbers::pi_v<float> + (walker.speed > 0 ? 0.0f : 180.0f);
        walker.unit->SetPositionAndRotation({walker.radius * c, walker.radius * s, 0},
                                            Quaternion::Euler(0, 0, heading));
    }
}
