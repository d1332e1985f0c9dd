#pragma once
#include "platform/core/Color.h"
#include "platform/core/Vector3.h"
#include "platform/graphics/Ray.h"
#include "platform/scene/Component.h"

// A perspective camera at its object's pose, looking along the object's forward (+z) with
// the object's up (+y) at the top of the screen. Screen points are pixels from the bottom
// left; viewport points run 0..1 across the view; the z of both is the distance in front
// of the camera.
class Camera final : public Component {
public:
    float fieldOfView = 60; // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1};
    // The view covers the whole screen.
    int pixelWidth() const;
    int pixelHeight() const;

    // The enabled camera tagged "MainCamera" (the first enabled one when none is), or null.
    static Camera* main();

    float aspect() const;
    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    // From the near plane through the screen point, away from the camera.
    Ray ScreenPointToRay(const Vector3& screen) const;

private:
    void OnEnable() override;
    void OnDisable() override;
};
