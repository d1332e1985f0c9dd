#pragma once
#include <vector>

#include "game/crowd/Wanderer.h"
#include "platform/core/Quaternion.h"
#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"
#include "platform/routines/Routine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

class MinionBase;
class PathSeeker;
class Rigidbody;
class Transform;
struct Path;

// A neutral unit walking the streets from one interest point to another along the paths
// the path finder hands back. The crowd controller walks it once per frame while the unit
// is neutral.
class MinionAgent final : public Wanderer {
public:
    // The unit's own requester, wired by its template.
    PathSeeker* PathRequester = nullptr;

    void UpdateVelocity() override;
    void SetDestination() override;
    // After the map under the unit has changed.
    void ResetDestination() { SetDestination(); }
    Vector3 GetDestination() const;
    void OnPathComplete(Path& path);
    void Active() { _active = true; }
    void Desactive() { _active = false; }
    // Kept for the test menu; nothing reads it back.
    void EnableOnStart(bool value) { _enableOnStart = value; }

private:
    void Awake() override;
    void Start() override;

    Routine FirstDestination();
    void WalkTowardNextWaypoint(Rigidbody* rigid);
    void FaceWalkingDirection(Transform& body);

    bool _enableOnStart = true;
    Vector2 _currentDirection;
    Ref<Rigidbody> _rigid;
    Ref<MinionBase> _owner;
    bool _active = true;
    bool _computingPath = false;
    std::vector<Vector3> _waypointsPath; // the next waypoint first
    Vector3 _pointToReach;
    Ref<GameObject> _avatar;
    // The last turn of the body: the heading, its parent's rotation and the rotation it got.
    struct Facing {
        Vector2 direction;
        Quaternion parent;
        Quaternion local;
    } _facing;
};
