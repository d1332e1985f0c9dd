#include "game/actors/MinionAgent.h"

#include "game/crowd/MinionBase.h"
#include "game/spawn/SpawnManager.h"
#include "platform/core/Quaternion.h"
#include "platform/pathfinding/Path.h"
#include "platform/pathfinding/PathSeeker.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Transform.h"

namespace {
constexpr float kWalkSpeed = 4;
constexpr float kReachDistanceSquared = 2.0f * 2.0f;
// The body node's up, toward the camera, while it looks along the walking direction.
constexpr Vector3 kBodyUp{0, 0, -1};
// Lets the spawner finish collecting the map's interest points before the first request.
constexpr float kFirstRequestDelay = 0.5f;
// The cosine of a degree: a body is turned again once its heading is that far off.
constexpr float kSameHeading = 0.99985f;
} // namespace

void MinionAgent::UpdateVelocity() {
    if (!_active)
        return;
    Rigidbody* rigid = _rigid.get();
    if (_waypointsPath.empty()) {
        if (!_computingPath)
            SetDestination();
        if (rigid)
            rigid->SetVelocity(Vector3::zero());
        return;
    }
    WalkTowardNextWaypoint(rigid);
}

// A waypoint close by counts as reached: it is still walked toward this frame, and the
// next frame takes the following one.
void MinionAgent::WalkTowardNextWaypoint(Rigidbody* rigid) {
    _pointToReach = _waypointsPath.front();
    const Vector3 position = transform().position();
    const Vector3 toPoint = _pointToReach - position;
    if (Vector2(toPoint.x, toPoint.y).sqrMagnitude() < kReachDistanceSquared)
        _waypointsPath.erase(_waypointsPath.begin());
    const Vector3 direction = toPoint.normalized();
    _currentDirection = {direction.x, direction.y};
    if (rigid)
        rigid->SetVelocity({_currentDirection.x * kWalkSpeed, _currentDirection.y * kWalkSpeed, 0});
    if (MinionBase* owner = _owner.get())
        owner->PlayWalkAnim(); // keeps the stride going; it may have been stopped meanwhile
    if (_currentDirection.sqrMagnitude() > 0)
        if (GameObject* body = _avatar.get())
            FaceWalkingDirection(body->transform());
}

// The heading of a unit walking to a waypoint wobbles in its last bits as it moves: the body
// turns when the heading has changed by a degree, or when what it hangs from turned, or
// something else turned it. Only the look depends on it: nothing in the match reads a body's
// rotation.
void MinionAgent::FaceWalkingDirection(Transform& body) {
    const Quaternion parent = body.parent() ? body.parent()->rotation() : Quaternion::identity();
    if (Vector2::Dot(_currentDirection, _facing.direction) >= kSameHeading && parent == _facing.parent &&
        body.localRotation() == _facing.local)
        return;
    body.SetRotation(Quaternion::LookRotation({_currentDirection.x, _currentDirection.y, 0}, kBodyUp));
    _facing = {_currentDirection, parent, body.localRotation()};
}

void MinionAgent::SetDestination() {
    _computingPath = true;
    if (PathRequester)
        PathRequester->StartPath(transform().position(), GetDestination(),
                                 [this](Path& path) { OnPathComplete(path); });
}

Vector3 MinionAgent::GetDestination() const {
    if (SpawnManager* spawner = SpawnManager::Find())
        return spawner->GetRandomPosition();
    return transform().position(); // no map to walk: stay
}

// A failed path is dropped and no new one is asked for: the unit stands until something
// gives it a destination again.
void MinionAgent::OnPathComplete(Path& path) {
    if (path.error())
        return;
    _computingPath = false;
    _waypointsPath = std::move(path.vectorPath);
}

void MinionAgent::Awake() {
    // The start routine makes the first request: the crowd controller may walk this unit
    // before it starts, and must not ask on its own, or the unit would set off at once and
    // turn round half a second later.
    _computingPath = true;
    _rigid = GetComponent<Rigidbody>();
    MinionBase* owner = GetComponent<MinionBase>();
    _owner = owner;
    if (owner)
        _avatar = owner->references.Avatar;
}

void MinionAgent::Start() {
    StartRoutine(FirstDestination());
}

Routine MinionAgent::FirstDestination() {
    co_await WaitForSeconds{kFirstRequestDelay};
    SetDestination();
}
