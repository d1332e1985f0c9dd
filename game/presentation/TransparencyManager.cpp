#include "game/presentation/TransparencyManager.h"

#include <algorithm>

#include "game/crowd/GameTag.h"
#include "game/crowd/Obstacle.h"
#include "game/flow/FollowTarget.h"
#include "platform/graphics/Camera.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/scene/GameObject.h"

void TransparencyManager::Awake() {
    _mainCamera = Camera::main();
    if (const Camera* camera = _mainCamera.get())
        if (const Transform* rig = camera->transform().parent())
            _followTarget = rig->gameObject().GetComponent<FollowTarget>();
}

void TransparencyManager::LateUpdate() {
    const FollowTarget* follow = _followTarget.get();
    const Camera* camera = _mainCamera.get();
    if (!follow || !camera || !follow->Target())
        return;
    // From as far behind the camera as the rig is in front of it, so that a building
    // right behind the lens is found too, up to the followed point.
    const Vector3 cameraPosition = camera->transform().position();
    const Vector3 lineOfSight = follow->transform().position() - cameraPosition;
    const std::vector<RaycastHit> hits = Physics::RaycastAll(
        cameraPosition - lineOfSight, lineOfSight, 2 * lineOfSight.magnitude(), _transparentLayerMask);
    if (hits.empty())
        RestoreAll();
    else
        ShowThrough(hits);
}

void TransparencyManager::ShowThrough(const std::vector<RaycastHit>& hits) {
    _hitThisFrame.clear();
    for (const RaycastHit& hit : hits) {
        if (!hit.collider->gameObject().CompareTag(GameTag::Obstacle))
            continue;
        Obstacle* obstacle = hit.collider->GetComponent<Obstacle>();
        if (!obstacle)
            continue;
        // Met by two of its colliders, it comes twice here but is still tracked once.
        _hitThisFrame.push_back(obstacle);
        if (!IsTracked(obstacle))
            obstacle->SetTransparent(true, TransparentMaterial());
    }
    for (const Ref<Obstacle>& tracked : _currentTransparentObjects)
        if (Obstacle* obstacle = tracked.get(); obstacle && !HitThisFrame(obstacle))
            obstacle->SetTransparent(false, TransparentMaterial());
    for (Obstacle* obstacle : _hitThisFrame)
        if (!IsTracked(obstacle))
            _currentTransparentObjects.emplace_back(obstacle);
    // Those just made opaque, and any destroyed since.
    std::erase_if(_currentTransparentObjects,
                  [](const Ref<Obstacle>& tracked) { return !tracked || !tracked->IsTransparent(); });
}

void TransparencyManager::RestoreAll() {
    for (const Ref<Obstacle>& tracked : _currentTransparentObjects)
        if (Obstacle* obstacle = tracked.get())
            obstacle->SetTransparent(false, TransparentMaterial());
    _currentTransparentObjects.clear();
}

bool TransparencyManager::IsTracked(const Obstacle* obstacle) const {
    return std::find(_currentTransparentObjects.begin(), _currentTransparentObjects.end(), obstacle) !=
           _currentTransparentObjects.end();
}

bool TransparencyManager::HitThisFrame(const Obstacle* obstacle) const {
    return std::find(_hitThisFrame.begin(), _hitThisFrame.end(), obstacle) != _hitThisFrame.end();
}
