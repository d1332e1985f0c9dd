/*
 * Takes a camera's pose and lens apart once, in the constructor, so that each later test costs a
 * few dot products. Sees tests a sphere, MaySeeTree makes one from an object's scale and passes it
 * on, and ScreenShare reuses the same depth. Later camera changes do not reach an existing volume.
 */
#include "platform/graphics/ViewVolume.h"

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>

#include "platform/graphics/Camera.h"
#include "platform/scene/GameObject.h"

namespace {
glm::vec3 ToGlm(const Vector3& v) {
    return {v.x, v.y, v.z};
}
} // namespace

ViewVolume::ViewVolume(const Camera& camera) {
    const Transform& view = camera.transform();
    const Quaternion q = view.rotation();
    _eye = ToGlm(view.position());
    _right = ToGlm(q * Vector3{1, 0, 0});
    _up = ToGlm(q * Vector3{0, 1, 0});
    _forward = ToGlm(q * Vector3{0, 0, 1});
    _tanHalfHeight = std::tan(glm::radians(camera.fieldOfView) / 2);
    _tanHalfWidth = _tanHalfHeight * camera.aspect();
    _nearPlane = camera.nearClipPlane;
    _farPlane = camera.farClipPlane;
}

bool ViewVolume::Sees(const glm::vec3& centre, float radius) const {
    constexpr float kMargin = 2;
    const glm::vec3 offset = centre - _eye;
    const float depth = glm::dot(offset, _forward);
    const float reach = radius + kMargin;
    if (depth + reach < _nearPlane || depth - reach > _farPlane)
        return false;
    const auto inside = [&](float across, float tanHalf) {
        // A side plane leans by the half angle, so a distance square to it grows by this root when
        // measured across: with a tangent of 1, a reach of 3 allows about 4.24.
        return std::abs(across) - tanHalf * depth <= reach * std::sqrt(1 + tanHalf * tanHalf);
    };
    return inside(glm::dot(offset, _right), _tanHalfWidth) && inside(glm::dot(offset, _up), _tanHalfHeight);
}

bool ViewVolume::MaySeeTree(const GameObject& object, float margin) const {
    if (object.drawnRadius <= 0)
        return true;
    const Transform& transform = object.transform();
    const Vector3 scale = transform.lossyScale();
    // The largest scale keeps an unevenly stretched object inside the sphere; mirrored axes are
    // negative, hence the absolute values.
    const float reach =
        object.drawnRadius * std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)}) + margin;
    return Sees(ToGlm(transform.position()), reach);
}

float ViewVolume::ScreenShare(const glm::vec3& position, float size) const {
    const float depth = glm::dot(position - _eye, _forward);
    return size / (2 * _tanHalfHeight * std::max(depth, _nearPlane));
}
