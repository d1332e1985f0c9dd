/*
 * Finds the buildings between the camera and the followed point once per late update, and switches
 * their look as the set changes. InTheWay collects ray hits, which ShowThrough filters down to
 * obstacles and compares with the list kept from earlier frames. Buildings newly met turn
 * transparent, and those no longer met are restored and dropped. With no hits at all, RestoreAll
 * empties the list.
 */
#include "game/presentation/TransparencyManager.h"

#include <algorithm>
#include <cmath>

#include "game/crowd/GameTag.h"
#include "game/crowd/Obstacle.h"
#include "game/flow/FollowTarget.h"
#include "platform/core/Mathf.h"
#include "platform/graphics/Camera.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/scene/GameObject.h"

// Camera and follow component are looked up once, here; if either is absent, LateUpdate does
// nothing.
void TransparencyManager::Awake() {
    _mainCamera = Camera::main();
    if (const Camera* camera = _mainCamera.get())
        if (const Transform* rig = camera->transform().parent())
            _followTarget = rig->gameObject().GetComponent<FollowTarget>();
}

void TransparencyManager::LateUpdate() {
    const FollowTarget* follow = _followTarget.get();
    const Camera* camera = _mainCamera.get();
    // Without a target the pass is skipped, so tracked buildings keep their present look.
    if (!follow || !camera || !follow->Target())
        return;
    const std::vector<RaycastHit> hits =
        InTheWay(camera->transform().position(), follow->transform().position());
    if (hits.empty())
        RestoreAll();
    else
        ShowThrough(hits);
}

std::vector<RaycastHit> TransparencyManager::InTheWay(const Vector3& camera, const Vector3& followed) const {
    // From as far behind the camera as the point is in front of it, so that a building right
    // behind the lens is found too, up to the point.
    const auto along = [&](const Vector3& point) {
        // With the camera at z = -10 and the point at z = 0, the ray starts at z = -20 and runs 20
        // units, ending exactly at the point.
        const Vector3 lineOfSight = point - camera;
        return Physics::RaycastAll(camera - lineOfSight, lineOfSight, 2 * lineOfSight.magnitude(),
                                   _transparentLayerMask);
    };
    std::vector<RaycastHit> hits = along(followed);
    if (!_clearView)
        return hits;
    // A ring around the point, at the feet and at head height (height grows toward -z).
    constexpr int kAround = 8;
    constexpr float kHead = 1.8f;
    for (const float lift : {0.0f, kHead})
        for (int i = 0; i <= kAround; ++i) {
            // Steps 0 to 7 lie 45 degrees apart on the ring; step 8 has no reach and is the centre
            // itself.
            const float angle = 2 * Mathf::PI * static_cast<float>(i) / kAround;
            const float reach = i == kAround ? 0 : ClearViewRadius;
            const Vector3 point = followed + Vector3{std::cos(angle) * reach, std::sin(angle) * reach, -lift};
            const std::vector<RaycastHit> more = along(point);
            hits.insert(hits.end(), more.begin(), more.end());
        }
    return hits;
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
        // Set on each hit, tracked or not, so that switching the clear view also reaches buildings
        // that are already transparent.
        obstacle->SetHidden(_clearView);
    }
    // Needs the complete hit list: a tracked building missing from it has left the line of sight.
    for (const Ref<Obstacle>& tracked : _currentTransparentObjects)
        if (Obstacle* obstacle = tracked.get(); obstacle && !HitThisFrame(obstacle)) {
            obstacle->SetTransparent(false, TransparentMaterial());
            obstacle->SetHidden(false);
        }
    // The list grows during this loop, so a repeated obstacle is found tracked the second time and
    // not added again.
    for (Obstacle* obstacle : _hitThisFrame)
        if (!IsTracked(obstacle))
            _currentTransparentObjects.emplace_back(obstacle);
    // Those just made opaque, and any destroyed since.
    std::erase_if(_currentTransparentObjects,
                  [](const Ref<Obstacle>& tracked) { return !tracked || !tracked->IsTransparent(); });
}

// Destroyed buildings resolve to null and are skipped; clearing the list drops their references
// too.
void TransparencyManager::RestoreAll() {
    for (const Ref<Obstacle>& tracked : _currentTransparentObjects)
        if (Obstacle* obstacle = tracked.get()) {
            obstacle->SetTransparent(false, TransparentMaterial());
            obstacle->SetHidden(false);
        }
    _currentTransparentObjects.clear();
}

bool TransparencyManager::IsTracked(const Obstacle* obstacle) const {
    return std::find(_currentTransparentObjects.begin(), _currentTransparentObjects.end(), obstacle) !=
           _currentTransparentObjects.end();
}

bool TransparencyManager::HitThisFrame(const Obstacle* obstacle) const {
    return std::find(_hitThisFrame.begin(), _hitThisFrame.end(), obstacle) != _hitThisFrame.end();
}
