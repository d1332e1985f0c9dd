/*
 * Keeps the list of enabled cameras and converts points between the world, the viewport and the
 * screen. Each conversion takes the camera's axes from its transform at the time of the call, so
 * nothing is cached between calls. Going in, a world offset is measured along those axes and
 * divided by the half size of the view at that depth; going out reverses this, and screen rays are
 * built on it.
 */
#include "platform/graphics/Camera.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/Quaternion.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Screen.h"

namespace {
// Enabled cameras in the order they were enabled.
std::vector<Camera*> cameras;

// The camera's pose in world space, with its three axes as rotated unit vectors, so a dot product
// with one gives a distance along it.
struct Basis {
    Vector3 position, right, up, forward;
};

Basis BasisOf(const Transform& transform) {
    const Quaternion rotation = transform.rotation();
    return {transform.position(), rotation * Vector3{1, 0, 0}, rotation * Vector3{0, 1, 0},
            rotation * Vector3{0, 0, 1}};
}

float Dot(const Vector3& a, const Vector3& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

Vector3 Combine(const Basis& basis, float right, float up, float forward) {
    return {basis.position.x + basis.right.x * right + basis.up.x * up + basis.forward.x * forward,
            basis.position.y + basis.right.y * right + basis.up.y * up + basis.forward.y * forward,
            basis.position.z + basis.right.z * right + basis.up.z * up + basis.forward.z * forward};
}

// Dividing by 360 rather than 180 halves the angle while converting it to radians: 60 degrees
// gives tan(30°), about 0.577.
float TanHalfFov(float degrees) {
    return std::tan(degrees * 3.14159265f / 360.0f);
}
} // namespace

Camera* Camera::main() {
    for (Camera* camera : cameras)
        if (camera->gameObject().CompareTag(Tag::MainCamera))
            return camera;
    return cameras.empty() ? nullptr : cameras.front();
}

void Camera::OnEnable() {
    cameras.push_back(this);
}

// The list holds raw pointers, so a camera has to leave it here or main() could return one that is
// gone.
void Camera::OnDisable() {
    std::erase(cameras, this);
}

int Camera::pixelWidth() const {
    return Screen::width;
}

int Camera::pixelHeight() const {
    return Screen::height;
}

float Camera::aspect() const {
    // A screen without height counts as square, which avoids dividing by zero.
    return pixelHeight() > 0 ? static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight()) : 1.0f;
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    const Basis basis = BasisOf(transform());
    const Vector3 offset{world.x - basis.position.x, world.y - basis.position.y, world.z - basis.position.z};
    const float depth = Dot(offset, basis.forward);
    // A point on the camera's own plane has no projection; keep it finite and far out.
    const float safeDepth = std::abs(depth) < 1e-6f ? std::copysign(1e-6f, depth) : depth;
    // At 60 degrees and depth 10 this is about 5.77, so a point 5.77 above the axis lands at
    // viewport y = 1. Behind the camera it turns negative and mirrors x and y, so callers must
    // check the sign of the returned z.
    const float halfHeight = TanHalfFov(fieldOfView) * safeDepth;
    const float halfWidth = halfHeight * aspect();
    return {0.5f + 0.5f * Dot(offset, basis.right) / halfWidth,
            0.5f + 0.5f * Dot(offset, basis.up) / halfHeight, depth};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    const Vector3 viewport = WorldToViewportPoint(world);
    return {viewport.x * static_cast<float>(pixelWidth()), viewport.y * static_cast<float>(pixelHeight()),
            viewport.z};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
    const Basis basis = BasisOf(transform());
    const float halfHeight = TanHalfFov(fieldOfView) * viewport.z;
    const float halfWidth = halfHeight * aspect();
    // Maps 0..1 to -1..1, so 0.5 falls on the view axis and 1 on the right or top edge.
    return Combine(basis, (viewport.x * 2 - 1) * halfWidth, (viewport.y * 2 - 1) * halfHeight, viewport.z);
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const {
    // The input's z is ignored: the near plane supplies the depth. The lower bound of 1 keeps an
    // empty screen from dividing by zero.
    const Vector3 viewport{screen.x / static_cast<float>(std::max(pixelWidth(), 1)),
                           screen.y / static_cast<float>(std::max(pixelHeight(), 1)), nearClipPlane};
    const Vector3 origin = ViewportToWorldPoint(viewport);
    const Vector3 position = transform().position();
    const Vector3 toward{origin.x - position.x, origin.y - position.y, origin.z - position.z};
    // At least nearClipPlane, since the point lies that far forward; the plane must be above 0 for
    // the ray to have a direction.
    const float length = std::sqrt(Dot(toward, toward));
    return {origin, {toward.x / length, toward.y / length, toward.z / length}};
}
