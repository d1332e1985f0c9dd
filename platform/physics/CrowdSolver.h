#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_math.h>

#include "platform/core/Vector2.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/PendingContact.h"
#include "platform/physics/PhysicsSettings.h"
#include "platform/physics/PlanarPose.h"
#include "platform/physics/StaticShapeGrid.h"

class b2World;
class Collider;
class Rigidbody;

// Steps bodies made of circles that slide on each other without friction (the crowd's
// units), against each other and against Box2D's static world (buildings, walls,
// obstacles). Made for thousands of them: the bodies and their circles are arrays, a hashed
// uniform grid of the circles is rebuilt every step, the contacts push along their normal
// only, by sequential impulses started from the last step's, then the overlap left is
// undone in part, as Box2D does.
//
// It keeps Box2D's rules where the game can tell: every body weighs 1 and a kinematic one
// pushes without being pushed; two bodies meet when at least one is dynamic, their layers
// meet and they are not one body; a trigger circle reports its overlaps and pushes nothing;
// a contact begins once, on the poses the step starts from, and a circle taken out starts
// its contacts afresh; bodies that stay still half a second fall asleep together with
// all they touch, and wake when moved, set moving, or touched by a body that moves.
// Rotation is left to the game: contacts never turn a body.
// Private to platform/physics.
class CrowdSolver {
public:
    using CollisionMasks = std::array<uint32_t, LayerMask::LayerCount>;

    // Bodies: the state the world hands over as the body joins (velocity, drag, type) is
    // read from the Rigidbody.
    void Add(Rigidbody& body, const Vector2& position, float angle);
    void Remove(Rigidbody& body);
    void Teleport(Rigidbody& body, const Vector2& position, float angle);
    void Turn(Rigidbody& body, float angle);
    void SetKinematic(Rigidbody& body, bool kinematic);
    Vector2 Velocity(const Rigidbody& body) const { return _velocity[Slot(body)]; }
    void SetVelocity(Rigidbody& body, const Vector2& velocity);
    float AngularVelocity(const Rigidbody& body) const { return _angularVelocity[Slot(body)]; }
    void SetAngularVelocity(Rigidbody& body, float angularVelocity);
    void SetDrag(Rigidbody& body, float drag) { _drag[Slot(body)] = drag; }
    float Angle(const Rigidbody& body) const { return _angle[Slot(body)]; }
    PlanarPose Pose(const Rigidbody& body) const;
    bool IsAwake(const Rigidbody& body) const { return _awake[Slot(body)] != 0; }

    // Circles, on the body of the collider (its attached rigidbody), as its shape, layer and
    // trigger flag say. Any other shape is stepped as the circle around it.
    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Reshape(Collider& collider);
    // The collider's contacts, with a circle here or with the static world, begin afresh.
    void Forget(const Collider& collider);
    // The static world changed (a static collider built, moved, reshaped or taken out).
    void StaticsChanged() { _statics.MarkStale(); }

    // One step: finds the contacts on the poses the step starts from and appends those
    // that begin (`a` the collider registered first), then moves the bodies.
    void Step(float deltaTime, const PhysicsSettings& settings, const CollisionMasks& masks,
              const b2World& world, std::vector<PendingContact>& begins);

    // Hands every circle that may meet the box to fn(collider, shape, pose).
    template <class Fn> void ForEachNear(const b2AABB& box, Fn&& fn) {
        if (_circleCollider.empty())
            return;
        if (_indexStale)
            RebuildIndex();
        const float reach = _smallestLarge + _drift;
        const int32_t x0 = CellOf(box.lowerBound.x - reach), x1 = CellOf(box.upperBound.x + reach);
        const int32_t y0 = CellOf(box.lowerBound.y - reach), y1 = CellOf(box.upperBound.y + reach);
        if (static_cast<int64_t>(x1 - x0 + 1) * (y1 - y0 + 1) >
            static_cast<int64_t>(_circleCollider.size())) {
            for (uint32_t circle = 0; circle < _circleCollider.size(); ++circle)
                Report(circle, fn);
            return;
        }
        for (int32_t y = y0; y <= y1; ++y)
            for (int32_t x = x0; x <= x1; ++x)
                ForEachInCell(x, y, [&](const Indexed& entry) {
                    if (!_displaced[entry.circle])
                        Report(entry.circle, fn);
                });
        for (const uint32_t circle :
             LargeBetween(box.lowerBound.x - _widestLarge - _drift, box.upperBound.x + _widestLarge + _drift))
            if (!_displaced[circle])
                Report(circle, fn);
        for (const uint32_t circle : _displacedList)
            Report(circle, fn);
    }

    size_t bodyCount() const { return _owner.size(); }
    size_t circleCount() const { return _circleCollider.size(); }
    // The contacts that pushed in the last step, and the overlaps it reported (triggers too).
    size_t solidContactCount() const { return _contacts.size(); }
    size_t touchingCount() const { return _touching.size(); }

private:
    static constexpr uint32_t kNone = UINT32_MAX;

    // A solid contact of one step; `a` is a circle or, with bodyA kNone, the static world.
    struct Contact {
        uint32_t bodyA = kNone;
        uint32_t bodyB = kNone;
        uint32_t circleA = kNone;
        uint32_t circleB = kNone;
        Vector2 normal;    // from a toward b
        Vector2 plane;     // a static side: a point of its surface (of a circle, its centre)
        float reach = 0;   // a static side: the radii of both sides together
        float impulse = 0; // along the normal, accumulated over the step
        bool round = true; // the normal follows the centres (two circles)
        uint64_t key = 0;
        // Taken up once a step, so that the passes over the contacts read no more of the
        // bodies than their motion: how much each side gives way, both together (0: it
        // pushes nothing this step), and where each circle sits from its body's indexed place.
        float inverseMassA = 0;
        float inverseMassB = 0;
        float yield = 0;
        Vector2 offsetA;
        Vector2 offsetB;
    };
    // What the pair search reads of a circle in a cell, packed in the order of the buckets:
    // the pairs that do not touch, most of those looked at, cost no look elsewhere.
    struct Indexed {
        Vector2 center;
        float radius = 0;
        int32_t x = 0;
        int32_t y = 0;
        uint32_t circle = 0;
    };
    // A touching pair as the last step left it: its key and its impulse.
    struct Touching {
        uint64_t key = 0;
        float impulse = 0;
    };

    static size_t Slot(const Rigidbody& body);
    static size_t Slot(const Collider& collider);
    void Wake(size_t body);
    void Displace(size_t body);
    void MarkCircleDisplaced(uint32_t circle);

    // The index of the circles.
    void ComputeCenters();
    void RebuildIndex();
    void SortLarge();
    const std::vector<uint32_t>& LargeBetween(float low, float high);
    int32_t CellOf(float v) const;
    uint32_t BucketOf(int32_t x, int32_t y) const;
    template <class Visit> void ForEachInCell(int32_t x, int32_t y, Visit&& visit) const {
        const uint32_t bucket = BucketOf(x, y);
        for (uint32_t k = _bucketStart[bucket]; k < _bucketStart[bucket + 1]; ++k)
            if (const Indexed& entry = _bucketCircles[k]; entry.x == x && entry.y == y)
                visit(entry);
    }
    template <class Fn> void Report(uint32_t circle, Fn& fn) const {
        b2CircleShape shape;
        shape.m_p = b2Vec2(_circleLocal[circle].x, _circleLocal[circle].y);
        shape.m_radius = _circleRadius[circle];
        const PlanarPose pose = BodyPose(_circleBody[circle]);
        b2Transform transform;
        transform.p = b2Vec2(pose.position.x, pose.position.y);
        transform.q.c = pose.c;
        transform.q.s = pose.s;
        fn(*_circleCollider[circle], static_cast<const b2Shape&>(shape), transform);
    }
    PlanarPose BodyPose(size_t body) const { return PlanarPose(_position[body], _angle[body]); }

    // Contacts.
    void FindPairs(const CollisionMasks& masks, std::vector<PendingContact>& begins);
    void FindStaticPairs(const CollisionMasks& masks, std::vector<PendingContact>& begins);
    void ConsiderPair(uint32_t i, uint32_t j, const CollisionMasks& masks,
                      std::vector<PendingContact>& begins);
    void ConsiderPair(const Indexed& a, const Indexed& b, const CollisionMasks& masks,
                      std::vector<PendingContact>& begins);
    void ConsiderOverlap(uint32_t i, uint32_t j, float distanceSquared, float reach,
                         const CollisionMasks& masks, std::vector<PendingContact>& begins);
    bool CanMeet(uint32_t i, uint32_t j, const CollisionMasks& masks) const;
    static bool LayersMeet(Layer a, Layer b, const CollisionMasks& masks);
    float Touched(uint64_t key, bool& began) const;
    void RememberTouching();
    static uint64_t PairKey(uint64_t serialA, uint64_t serialB);

    // Motion.
    void WakeTouchingIslands();
    float Yield(const Contact& contact) const;
    void PrepareContacts();
    void IntegrateVelocities(float deltaTime);
    void SolveVelocities(int iterations);
    void IntegratePositions(float deltaTime);
    void SolvePositions(int iterations, float stiffness);
    void Sleep(float deltaTime);
    size_t Root(size_t body);

    // Bodies.
    std::vector<Rigidbody*> _owner;
    std::vector<Vector2> _position;
    std::vector<Vector2> _velocity;
    std::vector<float> _angle;
    std::vector<float> _angularVelocity;
    std::vector<float> _drag;
    std::vector<float> _inverseMass; // 1 dynamic, 0 kinematic
    std::vector<float> _sleepTime;
    std::vector<uint8_t> _awake;
    std::vector<Vector2> _indexedPosition; // where the index last saw each body
    std::vector<uint32_t> _island;         // union-find parents of a step

    // Circles.
    std::vector<Collider*> _circleCollider;
    std::vector<uint32_t> _circleBody;
    std::vector<Vector2> _circleLocal;
    std::vector<float> _circleRadius;
    std::vector<Layer> _circleLayer;
    std::vector<uint64_t> _circleSerial;
    std::vector<uint8_t> _circleTrigger;
    std::vector<Vector2> _circleCenter; // in the plane, as the index saw it

    // The index: circles no wider than a cell by the buckets of their cells (hashed), the
    // wider ones apart; circles moved or added since it was built apart too.
    std::vector<int32_t> _cellX;
    std::vector<int32_t> _cellY;
    std::vector<uint32_t> _bucketStart;
    std::vector<Indexed> _bucketCircles;
    std::vector<uint32_t> _bucketNext; // scratch of the rebuild
    std::vector<uint32_t> _large;
    // The wide circles by the x of their centres, for the look-ups among them: with many
    // of them (a tenth of a crowd of varied sizes), each against all would be quadratic.
    std::vector<uint32_t> _largeByX;
    std::vector<float> _largeX;       // their x, in that order
    std::vector<uint32_t> _nearLarge; // what a look-up found
    float _widestLarge = 0;
    std::vector<uint8_t> _displaced;
    std::vector<uint32_t> _displacedList;
    std::vector<float> _scratch;
    uint32_t _bucketMask = 0;
    float _cellSize = 1;
    float _smallestLarge = 0; // the widest radius the cells hold
    float _drift = 0;         // how far a body moved since the index was built
    bool _indexStale = true;

    // Contacts.
    StaticShapeGrid _statics;
    std::vector<Contact> _contacts;
    std::vector<Touching> _touching;      // this step's overlaps, then the table of the last
    std::vector<Touching> _touchingTable; // open addressing by key
    uint64_t _tableMask = 0;
    std::vector<uint64_t> _forgotten; // serials whose contacts start afresh at the next step
};
