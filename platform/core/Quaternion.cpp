#include "platform/core/Quaternion.h"

#include <cmath>

#include "platform/core/Mathf.h"

namespace {

constexpr double kDeg2Rad = 3.14159265358979323846 / 180;

// Half-angle rotation about one axis, in double so that Euler round trips stay tight.
struct Half {
    double c;
    double s;
};

Half HalfAngle(float degrees) {
    const double half = degrees * kDeg2Rad / 2;
    return {std::cos(half), std::sin(half)};
}

// Degrees wrapped into [0, 360), also after the rounding to float.
float Wrap360(double degrees) {
    double wrapped = std::fmod(degrees, 360.0);
    if (wrapped < 0) {
        wrapped += 360;
    }
    const auto result = static_cast<float>(wrapped);
    return result >= 360 ? 0 : result;
}

double ToDegrees(double radians) {
    return radians / kDeg2Rad;
}

Quaternion FromRotationColumns(const Vector3& right, const Vector3& up, const Vector3& forward) {
    // Shepperd's method: divide by the largest of the four candidates for stability.
    const float m00 = right.x, m11 = up.y, m22 = forward.z;
    const float trace = m00 + m11 + m22;
    if (trace > 0) {
        const float s = std::sqrt(trace + 1) * 2;
        return Quaternion{(up.z - forward.y) / s, (forward.x - right.z) / s, (right.y - up.x) / s, s / 4}
            .normalized();
    }
    if (m00 > m11 && m00 > m22) {
        const float s = std::sqrt(1 + m00 - m11 - m22) * 2;
        return Quaternion{s / 4, (up.x + right.y) / s, (forward.x + right.z) / s, (up.z - forward.y) / s}
            .normalized();
    }
    if (m11 > m22) {
        const float s = std::sqrt(1 + m11 - m00 - m22) * 2;
        return Quaternion{(up.x + right.y) / s, s / 4, (forward.y + up.z) / s, (forward.x - right.z) / s}
            .normalized();
    }
    const float s = std::sqrt(1 + m22 - m00 - m11) * 2;
    return Quaternion{(forward.x + right.z) / s, (forward.y + up.z) / s, s / 4, (right.y - up.x) / s}
        .normalized();
}

// Any unit vector perpendicular to v (v non-zero).
Vector3 Perpendicular(const Vector3& v) {
    const Vector3 axis = std::fabs(v.x) < 0.9f * v.magnitude() ? Vector3::right() : Vector3::up();
    return Vector3::Cross(v, axis).normalized();
}

} // namespace

Quaternion Quaternion::Euler(float x, float y, float z) {
    const Half hx = HalfAngle(x);
    const Half hy = HalfAngle(y);
    const Half hz = HalfAngle(z);
    // qy * qx * qz, multiplied out.
    return {static_cast<float>(hy.c * hx.s * hz.c + hy.s * hx.c * hz.s),
            static_cast<float>(hy.s * hx.c * hz.c - hy.c * hx.s * hz.s),
            static_cast<float>(hy.c * hx.c * hz.s - hy.s * hx.s * hz.c),
            static_cast<float>(hy.c * hx.c * hz.c + hy.s * hx.s * hz.s)};
}

// For R = Ry Rx Rz: R12 = -sin x, (R02, R22) = cos x (sin y, cos y), (R10, R11) = cos x (sin z, cos z).
Vector3 Quaternion::eulerAngles() const {
    const double qx = x, qy = y, qz = z, qw = w;
    const double r02 = 2 * (qx * qz + qw * qy);
    const double r12 = 2 * (qy * qz - qw * qx);
    const double r22 = 1 - 2 * (qx * qx + qy * qy);
    const double r10 = 2 * (qx * qy + qw * qz);
    const double r11 = 1 - 2 * (qx * qx + qz * qz);
    const double cosX = std::hypot(r02, r22);
    const double angleX = std::atan2(-r12, cosX);
    if (cosX > 1e-6) {
        return {Wrap360(ToDegrees(angleX)), Wrap360(ToDegrees(std::atan2(r02, r22))),
                Wrap360(ToDegrees(std::atan2(r10, r11)))};
    }
    // Looking straight up or down: y and z turn about the same axis; put it all in y.
    const double r00 = 1 - 2 * (qy * qy + qz * qz);
    const double r20 = 2 * (qx * qz - qw * qy);
    return {Wrap360(ToDegrees(angleX)), Wrap360(ToDegrees(std::atan2(-r20, r00))), 0};
}

Quaternion Quaternion::AngleAxis(float degrees, const Vector3& axis) {
    const Vector3 unit = axis.normalized();
    if (unit == Vector3::zero()) {
        return identity();
    }
    const Half h = HalfAngle(degrees);
    const auto s = static_cast<float>(h.s);
    return {unit.x * s, unit.y * s, unit.z * s, static_cast<float>(h.c)};
}

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& up) {
    const Vector3 f = forward.normalized();
    if (f == Vector3::zero()) {
        return identity();
    }
    const Vector3 right = Vector3::Cross(up, f).normalized();
    if (right == Vector3::zero()) {
        // Up along forward leaves the roll free: take the shortest turn from forward.
        return FromToRotation(Vector3::forward(), f);
    }
    return FromRotationColumns(right, Vector3::Cross(f, right), f);
}

Quaternion Quaternion::FromToRotation(const Vector3& from, const Vector3& to) {
    const Vector3 a = from.normalized();
    const Vector3 b = to.normalized();
    if (a == Vector3::zero() || b == Vector3::zero()) {
        return identity();
    }
    const float cosine = Vector3::Dot(a, b);
    if (cosine < -0.999999f) {
        const Vector3 axis = Perpendicular(a);
        return {axis.x, axis.y, axis.z, 0};
    }
    // The half-way quaternion: (a x b, 1 + a.b) normalised has half the angle between them.
    const Vector3 cross = Vector3::Cross(a, b);
    return Quaternion{cross.x, cross.y, cross.z, 1 + cosine}.normalized();
}

// From the rotation between them, as atan2 of its sine and cosine halves: acos of the
// dot product is noisy near zero, where a float dot of equal rotations reads 0.04 degrees.
float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
    const Quaternion d = Inverse(a) * b;
    const float sine = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    return 2 * std::atan2(sine, std::fabs(d.w)) * Mathf::Rad2Deg;
}

Quaternion Quaternion::normalized() const {
    const float length = std::sqrt(Dot(*this, *this));
    if (length < 1e-6f) {
        return identity();
    }
    return {x / length, y / length, z / length, w / length};
}

Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::LerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    // q and -q are the same rotation; flip b to the side of a for the shorter arc.
    const float sign = Dot(a, b) < 0 ? -1.0f : 1.0f;
    const float u = 1 - t;
    const float v = t * sign;
    return Quaternion{a.x * u + b.x * v, a.y * u + b.y * v, a.z * u + b.z * v, a.w * u + b.w * v}
        .normalized();
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    float cosine = Dot(a, b);
    Quaternion end = b;
    if (cosine < 0) {
        cosine = -cosine;
        end = {-b.x, -b.y, -b.z, -b.w};
    }
    if (cosine > 0.9995f) {
        // Nearly the same rotation: the sine below would lose all precision.
        return LerpUnclamped(a, end, t);
    }
    const float theta = std::acos(cosine);
    const float sine = std::sin(theta);
    const float u = std::sin((1 - t) * theta) / sine;
    const float v = std::sin(t * theta) / sine;
    return Quaternion{a.x * u + end.x * v, a.y * u + end.y * v, a.z * u + end.z * v, a.w * u + end.w * v}
        .normalized();
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta) {
    const float angle = Angle(from, to);
    if (angle == 0) {
        return to;
    }
    return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
}
