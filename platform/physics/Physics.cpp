/*
 * Answers overlap, ray and box-cast queries over the physics world, and passes the simulation,
 * settings and layer calls on to the single PhysicsWorld. A query calls PrepareQuery first, then a
 * ForEachCandidate overload gathers candidates from Box2D's broad phase, the crowd circles and the
 * grid triggers, all handed over in one form: collider, planar shape, pose. The candidates come
 * from coarse boxes, so each query's callback applies the layer mask and the exact test itself.
 * Height never enters Box2D: shapes lie in the xy plane, and the z range of the collider's own
 * shape is checked separately. Casts sort their hits last.
 */
#include "platform/physics/Physics.h"

#include <algorithm>
#include <cmath>

#include <box2d/b2_body.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_distance.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>

#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/PlanarFrame.h"
#include "platform/scene/GameObject.h"

namespace {
// Casts longer than this are cut: the map is a few hundred units across.
constexpr float kFarthest = 1e5f;

// Relies on each fixture in the world carrying its Collider's address in its user data; the result
// is dereferenced without a check.
Collider& ColliderOf(b2Fixture& fixture) {
    return *reinterpret_cast<Collider*>(fixture.GetUserData().pointer);
}

// The layer is read from the game object at query time. A layer outside the mask's 32 is simply
// not contained, so nothing throws here.
bool Accepts(const Collider& collider, LayerMask layerMask) {
    return layerMask.Contains(collider.gameObject().layer());
}

// A radius of 0 gives a box that is just the point, which RaycastAll uses for vertical rays.
b2AABB Around(const b2Vec2& point, float radius) {
    b2AABB box;
    box.lowerBound = point - b2Vec2(radius, radius);
    box.upperBound = point + b2Vec2(radius, radius);
    return box;
}

// Hands a fixture to fn(collider, shape, pose).
template <class Fn> void Report(b2Fixture& fixture, Fn& fn) {
    fn(ColliderOf(fixture), *fixture.GetShape(), fixture.GetBody()->GetTransform());
}

// Hands every fixture whose broad-phase box meets the query box to fn.
template <class Fn> class BoxQuery final : public b2QueryCallback {
public:
    explicit BoxQuery(Fn& fn) : _fn(fn) {}
    bool ReportFixture(b2Fixture* fixture) override {
        Report(*fixture, _fn);
        // Returning false would end Box2D's query at the first fixture.
        return true;
    }

private:
    Fn& _fn;
};

// Every collider that may meet the box: Box2D's fixtures, then the crowd solver's, then
// the grid triggers.
template <class Fn> void ForEachCandidate(PhysicsWorld& world, const b2AABB& box, Fn fn) {
    // The query keeps a reference to this call's own fn, so it must not outlive the call. The
    // callers' lambdas capture by reference, so the copy taken here still fills their result
    // vectors.
    BoxQuery<Fn> query(fn);
    world.world().QueryAABB(&query, box);
    world.ForEachCrowdCircle(box, fn);
    world.ForEachGridTrigger(box, fn);
}

// Hands every fixture whose broad-phase box the segment crosses to fn, including those
// holding its start, which Box2D's own ray cast leaves out.
template <class Fn> class SegmentQuery {
public:
    SegmentQuery(const b2BroadPhase& broadPhase, Fn& fn) : _broadPhase(broadPhase), _fn(fn) {}
    float RayCastCallback(const b2RayCastInput& input, int32 proxyId) {
        // The broad phase knows only proxies; the user data Box2D stores with each is its
        // b2FixtureProxy, which leads to the fixture.
        Report(*static_cast<b2FixtureProxy*>(_broadPhase.GetUserData(proxyId))->fixture, _fn);
        // Handing back the same fraction keeps the segment at full length. A smaller one would
        // clip it and lose farther colliders, and 0 would stop the cast.
        return input.maxFraction;
    }

private:
    const b2BroadPhase& _broadPhase;
    Fn& _fn;
};

// Every collider the segment may cross; the crowd solver's and the grid triggers are those
// near the box around it.
template <class Fn> void ForEachCandidate(PhysicsWorld& world, const b2Vec2& from, const b2Vec2& to, Fn fn) {
    // Goes to the broad phase directly rather than through b2World::RayCast, so that fixtures
    // around the start are reported too. The two ends must differ, because Box2D's tree needs a
    // segment with a length.
    const b2BroadPhase& broadPhase = world.world().GetContactManager().m_broadPhase;
    SegmentQuery<Fn> query(broadPhase, fn);
    b2RayCastInput input;
    input.p1 = from;
    input.p2 = to;
    input.maxFraction = 1;
    broadPhase.RayCast(&query, input);
    // For a slanted segment this box covers far more than the segment itself, so many circles
    // reported here may lie well off the ray; the exact test drops them.
    b2AABB around;
    around.lowerBound = b2Min(from, to);
    around.upperBound = b2Max(from, to);
    world.ForEachCrowdCircle(around, fn);
    world.ForEachGridTrigger(around, fn);
}

// Distance from the point to the shape's outline, 0 when the point is inside. With a circle of
// radius 2 whose centre is 5 away, the result is 3.
float PlanarDistance(const b2Shape& shape, const b2Transform& pose, const b2Vec2& point) {
    b2CircleShape dot;
    dot.m_p = point;
    dot.m_radius = 0;
    b2DistanceInput input;
    input.proxyA.Set(&dot, 0);
    input.proxyB.Set(&shape, 0);
    input.transformA.SetIdentity();
    input.transformB = pose;
    // Without the radii a circle would be measured as its centre alone.
    input.useRadii = true;
    b2SimplexCache cache;
    // b2Distance reads the cache as a starting guess, so an unset count would make it start from
    // garbage.
    cache.count = 0;
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);
    return output.distance;
}

// How far a point lies outside a z range (0 inside).
float DepthGap(float z, const ColliderShape& shape) {
    // For a range of 0 to 2, z = 5 gives max(0, -5, 3) = 3, and z = 1 gives 0.
    return std::max({0.0f, shape.zMin - z, z - shape.zMax});
}

// The centre and the angle (in radians) are baked into the vertices, so callers pair the box with
// an identity transform. Extents may be negative or zero: the sign is dropped, and a flat side is
// widened to b2_linearSlop so that the polygon keeps an area.
b2PolygonShape PlanarBox(const Vector3& center, const Vector3& halfExtents, float angle) {
    b2PolygonShape box;
    box.SetAsBox(std::max(std::abs(halfExtents.x), b2_linearSlop),
                 std::max(std::abs(halfExtents.y), b2_linearSlop), b2Vec2(center.x, center.y), angle);
    return box;
}

// Where the ray (unit direction) first enters the collider within length: through its
// top or bottom, or through its side.
bool RayEnters(const b2Shape& planar, const b2Transform& body, const ColliderShape& shape,
               const Vector3& origin, const Vector3& direction, float length, RaycastHit& hit) {
    // enter and exit bound the part of the ray that lies within the collider's z range. For a
    // range of 0 to 2, an origin at z = 10 and a direction straight down, t0 = 10 and t1 = 8 are
    // swapped, giving 8 to 10.
    float enter = 0, exit = length;
    // A level ray would divide by almost zero below; it is either within the z range for its whole
    // length or never.
    if (std::abs(direction.z) < 1e-6f) {
        if (origin.z < shape.zMin || origin.z > shape.zMax)
            return false;
    } else {
        float t0 = (shape.zMin - origin.z) / direction.z, t1 = (shape.zMax - origin.z) / direction.z;
        if (t0 > t1)
            std::swap(t0, t1);
        enter = std::max(enter, t0);
        exit = std::min(exit, t1);
        if (enter > exit)
            return false;
    }
    const b2Vec2 from(origin.x + direction.x * enter, origin.y + direction.y * enter);
    // If the ray is already over the footprint when it reaches the z range, it comes in through
    // the top or bottom; otherwise only the side is left.
    if (planar.TestPoint(body, from)) {
        if (enter <= 0)
            return false; // the ray starts inside
        hit.distance = enter;
        // A rising ray meets the bottom, whose normal points down; a falling one meets the top.
        hit.normal = Vector3{0, 0, direction.z > 0 ? -1.0f : 1.0f};
    } else {
        b2RayCastInput input;
        input.p1 = from;
        // The planar segment stops at exit: beyond it the ray has left the z range, and crossing
        // the outline there is no hit.
        input.p2 = b2Vec2(origin.x + direction.x * exit, origin.y + direction.y * exit);
        input.maxFraction = 1;
        b2RayCastOutput output;
        if (!planar.RayCast(&output, input, body, 0))
            return false;
        // The fraction covers only the stretch from enter to exit. With 8 and 10, a fraction of
        // 0.25 gives a distance of 8.5 along the 3D ray.
        hit.distance = enter + output.fraction * (exit - enter);
        hit.normal = Vector3{output.normal.x, output.normal.y, 0};
    }
    hit.point = origin + direction * hit.distance;
    return true;
}

// Stable, so hits at equal distance, such as several at 0 from a box cast, keep the order in which
// they were found.
void SortByDistance(std::vector<RaycastHit>& hits) {
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
}
} // namespace

void Physics::Simulate(float deltaTime) {
    PhysicsWorld::Get().Simulate(deltaTime);
}

void Physics::SyncTransforms() {
    PhysicsWorld::Get().SyncTransforms();
}

// Returned by reference, so callers change the world's own settings in place.
PhysicsSettings& Physics::settings() {
    return PhysicsWorld::Get().settings;
}

LayerTable& Physics::layers() {
    return PhysicsWorld::Get().layers;
}

void Physics::IgnoreLayerCollision(Layer layerA, Layer layerB, bool ignore) {
    PhysicsWorld::Get().IgnoreLayerCollision(layerA, layerB, ignore);
}

bool Physics::GetIgnoreLayerCollision(Layer layerA, Layer layerB) {
    return PhysicsWorld::Get().GetIgnoreLayerCollision(layerA, layerB);
}

void Physics::Reset() {
    PhysicsWorld::Reset();
}

void Physics::RenewWorld() {
    PhysicsWorld::Renew();
}

std::vector<Collider*> Physics::OverlapCircle2D(const Vector2& point, float radius, LayerMask layerMask) {
    PhysicsWorld& world = PhysicsWorld::Get();
    world.PrepareQuery();
    const b2Vec2 center(point.x, point.y);
    std::vector<Collider*> found;
    ForEachCandidate(world, Around(center, radius),
                     [&](Collider& collider, const b2Shape& shape, const b2Transform& pose) {
                         // The candidate box has corners the circle does not reach, hence the
                         // exact distance here; a collider exactly at radius counts.
                         if (Accepts(collider, layerMask) && PlanarDistance(shape, pose, center) <= radius)
                             found.push_back(&collider);
                     });
    return found;
}

std::vector<Collider*> Physics::OverlapSphere(const Vector3& center, float radius, LayerMask layerMask) {
    PhysicsWorld& world = PhysicsWorld::Get();
    world.PrepareQuery();
    const b2Vec2 planar(center.x, center.y);
    std::vector<Collider*> found;
    ForEachCandidate(world, Around(planar, radius),
                     [&](Collider& collider, const b2Shape& shape, const b2Transform& pose) {
                         if (!Accepts(collider, layerMask))
                             return;
                         const float across = PlanarDistance(shape, pose, planar);
                         const float along = DepthGap(center.z, collider.shape());
                         // A collider is an upright prism, so its nearest point splits into a
                         // planar gap and a height gap. With radius 5, gaps of 3 and 4 just touch
                         // (25 <= 25), while 4 and 4 miss (32 > 25).
                         if (across * across + along * along <= radius * radius)
                             found.push_back(&collider);
                     });
    return found;
}

std::vector<Collider*> Physics::OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                           LayerMask layerMask) {
    PhysicsWorld& world = PhysicsWorld::Get();
    world.PrepareQuery();
    const b2PolygonShape box = PlanarBox(center, halfExtents, 0);
    const float zMin = center.z - std::abs(halfExtents.z), zMax = center.z + std::abs(halfExtents.z);
    b2AABB bounds;
    bounds.lowerBound = b2Vec2(center.x - std::abs(halfExtents.x), center.y - std::abs(halfExtents.y));
    bounds.upperBound = b2Vec2(center.x + std::abs(halfExtents.x), center.y + std::abs(halfExtents.y));
    b2Transform identity;
    identity.SetIdentity();
    std::vector<Collider*> found;
    ForEachCandidate(world, bounds, [&](Collider& collider, const b2Shape& planar, const b2Transform& pose) {
        const ColliderShape& shape = collider.shape();
        // Ranges that only touch count as meeting: a box spanning z 4 to 6 finds a collider
        // spanning 0 to 4. The cheap checks run before Box2D's overlap test.
        if (Accepts(collider, layerMask) && shape.zMin <= zMax && shape.zMax >= zMin &&
            b2TestOverlap(&box, 0, &planar, 0, identity, pose))
            found.push_back(&collider);
    });
    return found;
}

std::vector<RaycastHit> Physics::RaycastAll(const Vector3& origin, const Vector3& direction,
                                            float maxDistance, LayerMask layerMask) {
    PhysicsWorld& world = PhysicsWorld::Get();
    world.PrepareQuery();
    const Vector3 unit = direction.normalized();
    // The default maxDistance is infinity, which would make the end point unusable; the cut keeps
    // it finite.
    const float length = std::min(maxDistance, kFarthest);
    std::vector<RaycastHit> hits;
    // Written as a negation so that a NaN length is refused along with zero and negative ones.
    if (unit == Vector3::zero() || !(length > 0))
        return hits;
    const auto test = [&](Collider& collider, const b2Shape& shape, const b2Transform& pose) {
        RaycastHit hit;
        if (Accepts(collider, layerMask) &&
            RayEnters(shape, pose, collider.shape(), origin, unit, length, hit)) {
            hit.collider = &collider;
            hits.push_back(hit);
        }
    };
    const b2Vec2 from(origin.x, origin.y);
    const b2Vec2 to(origin.x + unit.x * length, origin.y + unit.y * length);
    // A vertical ray has no planar length, which the broad phase's ray cast cannot take, so its
    // candidates come from a point box instead.
    if (b2DistanceSquared(from, to) > b2_epsilon)
        ForEachCandidate(world, from, to, test);
    else
        ForEachCandidate(world, Around(from, 0), test); // straight up or down
    SortByDistance(hits);
    return hits;
}

std::vector<RaycastHit> Physics::BoxCastAll(const Vector3& center, const Vector3& halfExtents,
                                            const Vector3& direction, const Quaternion& orientation,
                                            float maxDistance, LayerMask layerMask) {
    PhysicsWorld& world = PhysicsWorld::Get();
    world.PrepareQuery();
    std::vector<RaycastHit> hits;
    const float length = std::min(maxDistance, kFarthest);
    // Unlike a ray, a cast of length 0 is allowed: it reports what the box overlaps where it
    // stands. Negative and NaN lengths return nothing.
    if (!(length >= 0))
        return hits;
    b2Vec2 heading(direction.x, direction.y);
    // Only the planar part of the direction counts, and the length is measured along it. Direction
    // (3, 4, 12) with length 10 gives heading (0.6, 0.8) and translation (6, 8). A direction along
    // z moves the box nowhere.
    const b2Vec2 translation = heading.Normalize() > 0 ? length * heading : b2Vec2(0, 0);
    const b2PolygonShape box =
        PlanarBox(center, halfExtents, orientation.eulerAngles().z * PlanarFrame::DegToRad);
    const float zMin = center.z - std::abs(halfExtents.z), zMax = center.z + std::abs(halfExtents.z);
    b2Transform identity;
    identity.SetIdentity();
    // The union of the boxes at both ends holds every position in between, since the box does not
    // turn on its way.
    b2AABB start, end, swept;
    box.ComputeAABB(&start, identity, 0);
    end.lowerBound = start.lowerBound + translation;
    end.upperBound = start.upperBound + translation;
    swept.Combine(start, end);
    ForEachCandidate(world, swept, [&](Collider& collider, const b2Shape& planar, const b2Transform& body) {
        const ColliderShape& shape = collider.shape();
        if (!Accepts(collider, layerMask) || shape.zMin > zMax || shape.zMax < zMin)
            return;
        RaycastHit hit;
        hit.collider = &collider;
        // Has to come before the shape cast, which reports no hit for shapes that overlap at the
        // start. There is no single entry point here, so the box's centre stands in for it and the
        // normal faces back along the heading.
        if (b2TestOverlap(&box, 0, &planar, 0, identity, body)) {
            hit.point = center;
            hit.normal = Vector3{-heading.x, -heading.y, 0};
            hits.push_back(hit);
            return;
        }
        if (translation.LengthSquared() == 0)
            return;
        b2ShapeCastInput input;
        // The collider is the resting shape A and the box the moving shape B, as translationB
        // applies to B.
        input.proxyA.Set(&planar, 0);
        input.proxyB.Set(&box, 0);
        input.transformA = body;
        input.transformB = identity;
        input.translationB = translation;
        b2ShapeCastOutput output;
        if (!b2ShapeCast(&output, &input))
            return;
        // lambda is the fraction of the translation covered at contact: 0.5 of a length of 10 is a
        // distance of 5.
        hit.distance = output.lambda * length;
        hit.point = Vector3{output.point.x, output.point.y, center.z};
        hit.normal = Vector3{output.normal.x, output.normal.y, 0};
        hits.push_back(hit);
    });
    SortByDistance(hits);
    return hits;
}
