/*
 * Switches an obstacle's renderer between its own material and a see-through one, and on or off.
 * Awake must have stored the own material before SetTransparent(false) can put it back.
 */
#include "game/crowd/Obstacle.h"

#include "platform/graphics/MeshRenderer.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/GameObject.h"

void Obstacle::Awake() {
    if (const MeshRenderer* renderer = references.Renderer.get())
        _baseMaterial = renderer->sharedMaterial();
}

void Obstacle::SetTransparent(bool value, const std::shared_ptr<Material>& seeThrough) {
    // While already transparent, a different see-through material is ignored.
    if (value == _isTransparent)
        return;
    _isTransparent = value;
    MeshRenderer* renderer = references.Renderer.get();
    if (!renderer)
        return;
    if (!value)
        renderer->SetSharedMaterial(_baseMaterial);
    else
        renderer->SetSharedMaterial(seeThrough);
}

void Obstacle::SetHidden(bool value) {
    if (value == _isHidden)
        return;
    _isHidden = value;
    if (MeshRenderer* renderer = references.Renderer.get())
        renderer->SetEnabled(!value);
}

void Obstacle::CreateBoxCollider3D(const Vector2& size) {
    // The renderer draws a unit box scaled by the object: its half depth is half the z scale.
    const MeshRenderer* renderer = references.Renderer.get();
    const float halfDepth = renderer ? renderer->transform().lossyScale().z / 2 : 0;
    auto* box = gameObject().AddComponent<BoxCollider>();
    // With a z scale of 10 the half depth is 5, so the box is 4 deep, centred at -2, and reaches
    // from 0 to -4.
    box->SetSize({size.x, size.y, halfDepth / 2.5f * 2});
    box->SetCenter({0, 0, halfDepth / -2.5f});
}
