#pragma once
#include <limits>
#include <vector>

#include "platform/core/Quaternion.h"
#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/LayerTable.h"
#include "platform/physics/PhysicsSettings.h"
#include "platform/physics/RaycastHit.h"

class Collider;

// The physics services of the running engine. The engine never steps the world: the game
// calls Simulate once per frame. Queries see triggers too; the 3D ones treat every
// collider as its footprint in the map plane extended over its z range.
class Physics {
public:
    // Takes up objects moved by game code, steps, writes moved bodies back to their
    // objects, then delivers OnCollisionEnter / OnTriggerEnter for the contacts that
    // began, to both sides, ordered by the colliders' registration.
    static void Simulate(float deltaTime);
    // Takes up every transform change now (what queries do by themselves unless
    // autoSyncTransforms is off).
    static void SyncTransforms();

    static PhysicsSettings& settings();
    static LayerTable& layers();
    // The collision matrix: pairs of ignored layers never touch (queries still see both).
    static void IgnoreLayerCollision(Layer layerA, Layer layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(Layer layerA, Layer layerB);

    // Colliders whose footprint comes within radius of the point, whatever their height.
    static std::vector<Collider*> OverlapCircle2D(const Vector2& point, float radius,
                                                  LayerMask layerMask = LayerMask::All());
    static std::vector<Collider*> OverlapSphere(const Vector3& center, float radius,
                                                LayerMask layerMask = LayerMask::All());
    // A box aligned with the world axes.
    static std::vector<Collider*> OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                             LayerMask layerMask = LayerMask::All());
    // Every collider the ray enters, nearest first; colliders holding the origin are not met.
    static std::vector<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& direction,
                                              float maxDistance = std::numeric_limits<float>::infinity(),
                                              LayerMask layerMask = LayerMask::All());
    // Every collider met by a box turned by the orientation's heading and swept along the
    // map-plane part of the direction, nearest first; colliders it overlaps at its start
    // come at distance 0. Its z range stays that of its start.
    static std::vector<RaycastHit> BoxCastAll(const Vector3& center, const Vector3& halfExtents,
                                              const Vector3& direction,
                                              const Quaternion& orientation = Quaternion::identity(),
                                              float maxDistance = std::numeric_limits<float>::infinity(),
                                              LayerMask layerMask = LayerMask::All());

    // Forgets the world and its settings (the engine calls it when it goes away).
    static void Reset();
    // An empty world in place of the one there is, with its settings, collision matrix and
    // contact hook: the Box2D world a scene load starts from, whatever the last scene left
    // in its pairs and proxies.
    static void RenewWorld();
};
