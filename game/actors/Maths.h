#pragma once

// Small conversions shared by the actors' steering.
class Maths {
public:
    Maths() = delete;

    // The z angle, in degrees 0..360, whose rotation points a unit's up axis along (x, y):
    // 0 is +y, 90 is -x.
    static float Vector2ToAngle(float x, float y);
};
