#pragma once
// Private to platform/physics: the one place our plane types meet Box2D's.
#include <box2d/b2_math.h>

#include "platform/physics/PlanarPose.h"

inline b2Vec2 ToBox2D(const Vector2& v) {
    return b2Vec2(v.x, v.y);
}

inline Vector2 FromBox2D(const b2Vec2& v) {
    return Vector2(v.x, v.y);
}

inline b2Transform ToBox2D(const PlanarPose& pose) {
    b2Transform transform;
    transform.p = ToBox2D(pose.position);
    transform.q.c = pose.c;
    transform.q.s = pose.s;
    return transform;
}
