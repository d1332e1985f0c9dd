/*
 * Steps crowds of bodies as circles in place of Box2D's solver. Parallel arrays hold the bodies
 * and the circles, and each Rigidbody or Collider keeps its slot in them. Step indexes the circles
 * in a hashed grid, finds the contacts, wakes islands, solves velocities, moves the bodies, undoes
 * overlap and puts still islands to sleep. Touching pairs and their impulses are kept under keys
 * made of serials, so the next step can start from them and tell new contacts from old. A body has
 * to be added before its colliders, since a circle records its body's slot.
 */
#include "platform/physics/CrowdSolver.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>

#include "platform/core/Console.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace {
// Box2D's constants, so that crowds pack and settle as they did there.
constexpr float kLinearSlop = b2_linearSlop;
constexpr float kMaxCorrection = b2_maxLinearCorrection;
constexpr float kMaxTranslation = b2_maxTranslation;
constexpr float kMaxRotation = b2_maxRotation;
constexpr float kTimeToSleep = b2_timeToSleep;
constexpr float kLinearSleepTolerance = b2_linearSleepTolerance;
constexpr float kAngularSleepTolerance = b2_angularSleepTolerance;
// The cells fit nine circles in ten: the widest tenth is looked up apart.
constexpr float kCellPercentile = 0.9f;
// Keeps the cell size above zero even when the radii are all 0, as CellOf divides by it.
constexpr float kSmallestCell = 0.05f;
constexpr float kFarthestCell = 1e9f;

// Moves the last entry of each list into the slot, and drops the last.
template <class... Lists> void SwapPop(size_t slot, Lists&... lists) {
    ((lists[slot] = lists.back(), lists.pop_back()), ...);
}
} // namespace

// Only for a body the solver holds: a slot of -1 would turn into a huge index.
size_t CrowdSolver::Slot(const Rigidbody& body) {
    return static_cast<size_t>(body._crowdSlot);
}

size_t CrowdSolver::Slot(const Collider& collider) {
    return static_cast<size_t>(collider._crowdSlot);
}

// ---- bodies ----

void CrowdSolver::Add(Rigidbody& body, const Vector2& position, float angle) {
    // The slot is the size before the pushes. Each array below has to grow by one entry, or the
    // slots no longer match across them.
    body._crowdSlot = static_cast<int>(_owner.size());
    _owner.push_back(&body);
    _position.push_back(position);
    _velocity.push_back(body._velocity);
    _angle.push_back(angle);
    _angularVelocity.push_back(body._angularVelocity);
    _drag.push_back(body._drag);
    // Dynamic bodies all weigh the same, and a kinematic one counts as infinitely heavy, so
    // contacts do not move it.
    _inverseMass.push_back(body._isKinematic ? 0.0f : 1.0f);
    _sleepTime.push_back(0);
    _awake.push_back(1);
    _indexedPosition.push_back(position);
}

void CrowdSolver::Remove(Rigidbody& body) {
    const size_t slot = Slot(body);
    // The last body fills the gap: taking slot 1 out of four moves the body in slot 3 to slot 1.
    // The removed body's own circles are not touched here; one left behind would follow whichever
    // body takes the slot.
    SwapPop(slot, _owner, _position, _velocity, _angle, _angularVelocity, _drag, _inverseMass, _sleepTime,
            _awake, _indexedPosition);
    body._crowdSlot = -1;
    // After the pop this holds only when the removed body was the last one, so nothing has moved.
    if (slot == _owner.size())
        return;
    Rigidbody& moved = *_owner[slot];
    moved._crowdSlot = static_cast<int>(slot);
    // The moved body's circles still name its old slot and have to be pointed at the new one.
    for (const Collider* collider : moved._colliders)
        if (collider->_crowdSlot >= 0)
            _circleBody[Slot(*collider)] = static_cast<uint32_t>(slot);
}

// Wakes this one body and restarts its count toward sleep; the bodies touching it follow in
// WakeTouchingIslands at the next step.
void CrowdSolver::Wake(size_t body) {
    _awake[body] = 1;
    _sleepTime[body] = 0;
}

// Changes the pose at once and leaves the velocity alone. The index still holds the old centres,
// so the circles are marked as displaced.
void CrowdSolver::Teleport(Rigidbody& body, const Vector2& position, float angle) {
    const size_t slot = Slot(body);
    _position[slot] = position;
    _angle[slot] = angle;
    Wake(slot);
    Displace(slot);
}

// Turning moves each circle whose centre is off the body's origin, so it marks the circles just as
// a teleport does.
void CrowdSolver::Turn(Rigidbody& body, float angle) {
    const size_t slot = Slot(body);
    _angle[slot] = angle;
    Wake(slot);
    Displace(slot);
}

void CrowdSolver::SetKinematic(Rigidbody& body, bool kinematic) {
    const size_t slot = Slot(body);
    _inverseMass[slot] = kinematic ? 0.0f : 1.0f;
    // IntegratePositions moves kinematic bodies by their velocity too, so speed gained while
    // dynamic would carry on without end. SetVelocity can give the body a new one afterwards.
    if (kinematic) {
        _velocity[slot] = Vector2::zero();
        _angularVelocity[slot] = 0;
    }
    Wake(slot);
}

void CrowdSolver::SetVelocity(Rigidbody& body, const Vector2& velocity) {
    const size_t slot = Slot(body);
    // Storing a zero velocity does not wake a sleeping body, so a caller may repeat it each step
    // without keeping the island awake.
    if (velocity.sqrMagnitude() > 0)
        Wake(slot);
    _velocity[slot] = velocity;
}

void CrowdSolver::SetAngularVelocity(Rigidbody& body, float angularVelocity) {
    const size_t slot = Slot(body);
    if (angularVelocity * angularVelocity > 0)
        Wake(slot);
    _angularVelocity[slot] = angularVelocity;
}

PlanarPose CrowdSolver::Pose(const Rigidbody& body) const {
    return BodyPose(Slot(body));
}

void CrowdSolver::Displace(size_t body) {
    // A stale index has to be rebuilt as a whole, and the rebuild clears the marks anyway.
    if (_indexStale)
        return;
    for (const Collider* collider : _owner[body]->_colliders)
        if (collider->_crowdSlot >= 0)
            MarkCircleDisplaced(static_cast<uint32_t>(collider->_crowdSlot));
}

void CrowdSolver::MarkCircleDisplaced(uint32_t circle) {
    // The flag keeps a circle from entering the list twice, as when its body is teleported and
    // then turned between two steps.
    if (_displaced[circle])
        return;
    _displaced[circle] = 1;
    _displacedList.push_back(circle);
}

// ---- circles ----

void CrowdSolver::Add(Collider& collider) {
    const auto circle = static_cast<uint32_t>(_circleCollider.size());
    collider._crowdSlot = static_cast<int>(circle);
    _circleCollider.push_back(&collider);
    _circleBody.push_back(static_cast<uint32_t>(collider._rigidbody->_crowdSlot));
    _circleLocal.emplace_back();
    _circleRadius.push_back(0);
    _circleLayer.push_back(collider._layer);
    _circleSerial.push_back(collider._serial);
    // Reshape renews the layer later on, but not this flag.
    _circleTrigger.push_back(collider._isTrigger ? 1 : 0);
    _circleCenter.emplace_back();
    _cellX.push_back(0);
    _cellY.push_back(0);
    _displaced.push_back(0);
    // Fills in the local centre and radius left blank above. It also marks the circle as
    // displaced, since the buckets do not list it before the next rebuild.
    Reshape(collider);
}

void CrowdSolver::Reshape(Collider& collider) {
    const size_t circle = Slot(collider);
    const ColliderShape& shape = collider._shape;
    _circleLocal[circle] = shape.center;
    if (shape.kind == ColliderShape::Kind::Circle) {
        _circleRadius[circle] = shape.radius;
    } else {
        Console::Warning("physics: the crowd solver steps a box collider as the circle around it");
        // The half diagonal reaches the corners: half extents (3, 4) give radius 5.
        _circleRadius[circle] = shape.halfExtents.magnitude();
    }
    _circleLayer[circle] = collider._layer;
    MarkCircleDisplaced(static_cast<uint32_t>(circle));
}

void CrowdSolver::Remove(Collider& collider) {
    // Pairs remembered from the last step must not count as touching once the collider is out; if
    // it is added again with the same serial, its contacts begin anew.
    Forget(collider);
    const size_t circle = Slot(collider);
    SwapPop(circle, _circleCollider, _circleBody, _circleLocal, _circleRadius, _circleLayer, _circleSerial,
            _circleTrigger, _circleCenter, _cellX, _cellY, _displaced);
    collider._crowdSlot = -1;
    // Skipped when the removed circle was the last, as its place no longer exists.
    if (circle < _circleCollider.size())
        _circleCollider[circle]->_crowdSlot = static_cast<int>(circle);
    _indexStale = true; // the buckets name circles by their places
}

void CrowdSolver::Forget(const Collider& collider) {
    // The list is unsorted here; Step sorts it before Touched searches it, and RememberTouching
    // empties it.
    _forgotten.push_back(collider._serial);
}

// ---- the index ----

void CrowdSolver::ComputeCenters() {
    for (size_t circle = 0; circle < _circleCollider.size(); ++circle) {
        const uint32_t body = _circleBody[circle];
        const Vector2& local = _circleLocal[circle];
        // A circle centred on its body does not move when the body turns, so the position alone is
        // enough.
        _circleCenter[circle] = local == Vector2::zero() ? _position[body] : BodyPose(body).ToWorld(local);
    }
}

int32_t CrowdSolver::CellOf(float v) const {
    // Floor rather than truncation, so that the cells on either side of zero stay apart: with a
    // cell of 0.5, -0.2 falls in cell -1 and 0.2 in cell 0.
    const float cell = std::floor(v / _cellSize);
    // Written as a negation so that NaN ends here too, instead of in an undefined cast. The limits
    // of a billion leave room for the x + 1 and y + 1 of neighbour lookups, and keep the int32
    // minimum free as the mark for a circle in no cell.
    if (!(cell > -kFarthestCell))
        return static_cast<int32_t>(-kFarthestCell);
    return static_cast<int32_t>(std::min(cell, kFarthestCell));
}

uint32_t CrowdSolver::BucketOf(int32_t x, int32_t y) const {
    // Unsigned arithmetic lets negative coordinates wrap without overflow. Different cells can
    // share a bucket, so users of a bucket have to compare the cell as well.
    uint32_t hash = static_cast<uint32_t>(x) * 73856093u ^ static_cast<uint32_t>(y) * 19349663u;
    hash ^= hash >> 16;
    return hash & _bucketMask;
}

void CrowdSolver::RebuildIndex() {
    ComputeCenters();
    // The centres just computed belong to these positions; contact offsets and _drift are measured
    // from them.
    _indexedPosition = _position;
    const size_t count = _circleCollider.size();
    // A copy, because nth_element reorders what it is given. With 12 circles the percentile is
    // index 9, which leaves at most two circles wider than it.
    _scratch = _circleRadius;
    if (count > 0) {
        const auto percentile = static_cast<size_t>(kCellPercentile * static_cast<float>(count - 1));
        std::nth_element(_scratch.begin(), _scratch.begin() + static_cast<ptrdiff_t>(percentile),
                         _scratch.end());
        // A cell is at least as wide as the largest circle it holds, so two such circles that
        // touch lie in the same or in adjoining cells: with a cell of 1, radii reach 0.5 and
        // touching centres are at most 1 apart.
        _cellSize = std::max(2 * _scratch[percentile], kSmallestCell);
    }
    _smallestLarge = _cellSize / 2;
    _large.clear();
    // At least two buckets for each circle, rounded up to a power of two so that BucketOf can mask
    // instead of divide: 20 circles get 64 buckets.
    const size_t buckets = std::bit_ceil(std::max<size_t>(2 * count, 16));
    _bucketMask = static_cast<uint32_t>(buckets - 1);
    _bucketStart.assign(buckets + 1, 0);
    for (uint32_t circle = 0; circle < count; ++circle) {
        if (_circleRadius[circle] > _smallestLarge) {
            _large.push_back(circle);
            _cellX[circle] = _cellY[circle] = std::numeric_limits<int32_t>::min(); // in no cell
            continue;
        }
        _cellX[circle] = CellOf(_circleCenter[circle].x);
        _cellY[circle] = CellOf(_circleCenter[circle].y);
        // Counted one place late, so that the running sum below turns counts into starts: counts
        // 2, 0, 3 become starts 0, 2, 2 and the end 5.
        ++_bucketStart[BucketOf(_cellX[circle], _cellY[circle]) + 1];
    }
    for (size_t bucket = 0; bucket < buckets; ++bucket)
        _bucketStart[bucket + 1] += _bucketStart[bucket];
    _bucketCircles.resize(_bucketStart[buckets]);
    // Write positions that advance as the buckets fill; _bucketStart itself must keep the ranges
    // for lookups.
    _bucketNext.assign(_bucketStart.begin(), _bucketStart.end() - 1);
    for (uint32_t circle = 0; circle < count; ++circle)
        if (_cellX[circle] != std::numeric_limits<int32_t>::min())
            _bucketCircles[_bucketNext[BucketOf(_cellX[circle], _cellY[circle])]++] = {
                _circleCenter[circle], _circleRadius[circle], _cellX[circle], _cellY[circle], circle};
    SortLarge();
    // The index now agrees with the positions, so earlier marks and drift no longer apply.
    std::fill(_displaced.begin(), _displaced.end(), 0);
    _displacedList.clear();
    _drift = 0;
    _indexStale = false;
}

void CrowdSolver::SortLarge() {
    // _largeByX and _largeX run in parallel, one with the circles and one with their x, so
    // LargeBetween can search plain numbers. _large keeps its own order.
    _largeByX = _large;
    std::sort(_largeByX.begin(), _largeByX.end(),
              [this](uint32_t a, uint32_t b) { return _circleCenter[a].x < _circleCenter[b].x; });
    _largeX.clear();
    _widestLarge = 0;
    for (const uint32_t circle : _largeByX) {
        _largeX.push_back(_circleCenter[circle].x);
        _widestLarge = std::max(_widestLarge, _circleRadius[circle]);
    }
}

// The wide circles whose indexed centres lie between low and high in x, in the order of
// _large. The bounds are widened well past any rounding of the callers' distances.
const std::vector<uint32_t>& CrowdSolver::LargeBetween(float low, float high) {
    // At a bound of 100 the pad is 0.02. A circle too many costs one distance test, while one too
    // few would lose a contact.
    const float pad = 0.01f + 1e-4f * std::max(std::abs(low), std::abs(high));
    // The result lives in a shared member, so the next call overwrites the list an earlier call
    // returned.
    _nearLarge.clear();
    for (auto at = std::lower_bound(_largeX.begin(), _largeX.end(), low - pad);
         at != _largeX.end() && *at <= high + pad; ++at)
        _nearLarge.push_back(_largeByX[static_cast<size_t>(at - _largeX.begin())]);
    std::sort(_nearLarge.begin(), _nearLarge.end());
    return _nearLarge;
}

// ---- contacts ----

uint64_t CrowdSolver::PairKey(uint64_t serialA, uint64_t serialB) {
    // The order of the arguments does not matter: 7 and 3 give the same key as 3 and 7. Each
    // serial has 32 bits in the key, so serials have to stay below 2^32 to remain distinct.
    const auto [low, high] = std::minmax(serialA, serialB);
    return low << 32 | (high & 0xffffffffu);
}

bool CrowdSolver::LayersMeet(Layer a, Layer b, const CollisionMasks& masks) {
    // A value that is not a layer meets everything and is kept from indexing the masks. Only a's
    // row is read, so the masks must be symmetric for both argument orders to agree.
    return !LayerMask::IsLayer(a) || !LayerMask::IsLayer(b) ||
           (masks[static_cast<size_t>(a)] >> static_cast<int>(b)) & 1;
}

bool CrowdSolver::CanMeet(uint32_t i, uint32_t j, const CollisionMasks& masks) const {
    const uint32_t bodyA = _circleBody[i], bodyB = _circleBody[j];
    // Circles of one body never meet, nor do those of two kinematic bodies, triggers included.
    return bodyA != bodyB && (_inverseMass[bodyA] > 0 || _inverseMass[bodyB] > 0) &&
           LayersMeet(_circleLayer[i], _circleLayer[j], masks);
}

// The impulse the pair ended the last step with; `began` when it did not touch then, or
// one of its colliders was taken out since.
float CrowdSolver::Touched(uint64_t key, bool& began) const {
    began = true;
    if (_touchingTable.empty())
        return 0;
    // Linear probing with the same hash as RememberTouching; changing one without the other would
    // lose pairs. Key 0 marks an empty place and ends the search, and the table is at most half
    // full, so there is one to find.
    for (uint64_t k = (key * 0x9E3779B97F4A7C15ull >> 20) & _tableMask;; k = (k + 1) & _tableMask) {
        const Touching& entry = _touchingTable[k];
        if (entry.key == 0)
            return 0;
        if (entry.key != key)
            continue;
        // Either half of the key may name a collider that was taken out.
        if (!_forgotten.empty() &&
            (std::binary_search(_forgotten.begin(), _forgotten.end(), key >> 32) ||
             std::binary_search(_forgotten.begin(), _forgotten.end(), key & 0xffffffffu)))
            return 0;
        began = false;
        return entry.impulse;
    }
}

void CrowdSolver::RememberTouching() {
    // Trigger pairs were listed as they were found; solid ones join only now, with the impulses
    // the velocity solver ended on.
    for (const Contact& contact : _contacts)
        _touching.push_back({contact.key, contact.impulse});
    const size_t size = std::bit_ceil(std::max<size_t>(2 * _touching.size(), 16));
    _tableMask = size - 1;
    _touchingTable.assign(size, Touching{});
    for (const Touching& entry : _touching) {
        uint64_t k = (entry.key * 0x9E3779B97F4A7C15ull >> 20) & _tableMask;
        while (_touchingTable[k].key != 0 && _touchingTable[k].key != entry.key)
            k = (k + 1) & _tableMask;
        _touchingTable[k] = entry;
    }
    // The forgotten serials applied to the table just replaced. Those added from here on apply to
    // the new one.
    _forgotten.clear();
}

void CrowdSolver::ConsiderPair(uint32_t i, uint32_t j, const CollisionMasks& masks,
                               std::vector<PendingContact>& begins) {
    const Vector2 between = _circleCenter[j] - _circleCenter[i];
    const float reach = _circleRadius[i] + _circleRadius[j];
    const float distanceSquared = between.sqrMagnitude();
    // Comparing squares avoids a root, and exact touching counts: radii 2 and 3 with centres (3,
    // 4) apart give 25 <= 25.
    if (distanceSquared <= reach * reach)
        ConsiderOverlap(i, j, distanceSquared, reach, masks, begins);
}

void CrowdSolver::ConsiderPair(const Indexed& a, const Indexed& b, const CollisionMasks& masks,
                               std::vector<PendingContact>& begins) {
    const Vector2 between = b.center - a.center;
    const float reach = a.radius + b.radius;
    const float distanceSquared = between.sqrMagnitude();
    if (distanceSquared <= reach * reach)
        ConsiderOverlap(a.circle, b.circle, distanceSquared, reach, masks, begins);
}

void CrowdSolver::ConsiderOverlap(uint32_t i, uint32_t j, float distanceSquared, float reach,
                                  const CollisionMasks& masks, std::vector<PendingContact>& begins) {
    if (!CanMeet(i, j, masks))
        return;
    // Slots change when others are removed, serials do not. Ordering by serial keeps the normal's
    // direction the same from step to step, which the carried-over impulse relies on.
    if (_circleSerial[i] > _circleSerial[j])
        std::swap(i, j); // `a` is the one registered first
    const uint64_t key = PairKey(_circleSerial[i], _circleSerial[j]);
    bool began = false;
    const float impulse = Touched(key, began);
    // A trigger pair is remembered but makes no Contact, so it neither pushes its bodies nor joins
    // them into an island.
    if (_circleTrigger[i] || _circleTrigger[j]) {
        _touching.push_back({key, 0});
        if (began)
            begins.push_back({_circleCollider[i], _circleCollider[j], {0, 0}, {0, 0}, true});
        return;
    }
    // As Box2D's manifold of two circles: the normal from a to b, the point halfway between
    // their surfaces along it.
    Vector2 normal(1, 0);
    // Coinciding centres give no direction; the default normal still lets the solver part them
    // without dividing by zero.
    if (distanceSquared > b2_epsilon * b2_epsilon)
        normal = (_circleCenter[j] - _circleCenter[i]) / std::sqrt(distanceSquared);
    Contact& contact = _contacts.emplace_back();
    contact.bodyA = _circleBody[i];
    contact.bodyB = _circleBody[j];
    contact.circleA = i;
    contact.circleB = j;
    contact.normal = normal;
    contact.reach = reach;
    contact.impulse = impulse;
    contact.key = key;
    if (began) {
        // With radii of 1 and centres at x 0 and 1.5 the surfaces lie at 1 and 0.5, so the point
        // is at 0.75.
        const Vector2 onA = _circleCenter[i] + normal * _circleRadius[i];
        const Vector2 onB = _circleCenter[j] - normal * _circleRadius[j];
        begins.push_back({_circleCollider[i], _circleCollider[j], (onA + onB) * 0.5f, normal, false});
    }
}

// Each pair once: a circle against the rest of its cell and the four cells after it, the
// wide circles against the cells they reach and against each other.
void CrowdSolver::FindPairs(const CollisionMasks& masks, std::vector<PendingContact>& begins) {
    const size_t buckets = _bucketStart.size() - 1;
    for (size_t bucket = 0; bucket < buckets; ++bucket)
        for (uint32_t k = _bucketStart[bucket]; k < _bucketStart[bucket + 1]; ++k) {
            const Indexed& a = _bucketCircles[k];
            const int32_t x = a.x, y = a.y;
            // Starting after k gives each pair one visit, and the cell is compared because a
            // bucket can mix cells.
            for (uint32_t n = k + 1; n < _bucketStart[bucket + 1]; ++n)
                if (const Indexed& b = _bucketCircles[n]; b.x == x && b.y == y)
                    ConsiderPair(a, b, masks, begins);
            const auto with = [&](const Indexed& b) { ConsiderPair(a, b, masks, begins); };
            // The other four neighbours are left out: a circle there finds this one when its own
            // turn comes.
            ForEachInCell(x + 1, y, with);
            ForEachInCell(x - 1, y + 1, with);
            ForEachInCell(x, y + 1, with);
            ForEachInCell(x + 1, y + 1, with);
        }
    for (size_t a = 0; a < _large.size(); ++a) {
        const uint32_t i = _large[a];
        const Vector2& center = _circleCenter[i];
        // The farthest a circle from the cells can be and still touch. A wide radius of 3 with
        // cell circles up to 0.5 gives 3.5; around 0 with a cell of 1 that covers cells -4 to 3.
        const float reach = _circleRadius[i] + _smallestLarge;
        const int32_t x0 = CellOf(center.x - reach), x1 = CellOf(center.x + reach);
        const int32_t y0 = CellOf(center.y - reach), y1 = CellOf(center.y + reach);
        for (int32_t y = y0; y <= y1; ++y)
            for (int32_t x = x0; x <= x1; ++x)
                ForEachInCell(x, y, [&](const Indexed& b) { ConsiderPair(i, b.circle, masks, begins); });
        // The other circle may be as wide as the widest, hence the added _widestLarge. Two wide
        // circles find each other from both sides, and j > i keeps one of the two visits.
        for (const uint32_t j : LargeBetween(center.x - _circleRadius[i] - _widestLarge,
                                             center.x + _circleRadius[i] + _widestLarge))
            if (j > i)
                ConsiderPair(i, j, masks, begins);
    }
}

// Against the static world, as Box2D collides its polygons and circles with a circle.
void CrowdSolver::FindStaticPairs(const CollisionMasks& masks, std::vector<PendingContact>& begins) {
    b2CircleShape circleShape;
    for (uint32_t i = 0; i < _circleCollider.size(); ++i) {
        const uint32_t body = _circleBody[i];
        if (_inverseMass[body] == 0)
            continue; // Box2D lets a kinematic body pass through the static world
        const Vector2& center = _circleCenter[i];
        const float radius = _circleRadius[i];
        b2AABB box;
        box.lowerBound = b2Vec2(center.x - radius, center.y - radius);
        box.upperBound = b2Vec2(center.x + radius, center.y + radius);
        // The shape's own centre stays at its origin and the transform carries the position, so
        // one shape serves every circle.
        circleShape.m_radius = radius;
        b2Transform at;
        at.Set(b2Vec2(center.x, center.y), 0);
        _statics.ForEachNear(box, [&](const StaticShapeGrid::Entry& entry) {
            const Collider& other = *entry.collider;
            if (other._gridSlot >= 0 || !LayersMeet(_circleLayer[i], other._layer, masks))
                return; // the inert twin of a grid trigger, or a layer it does not meet
            const b2Fixture& fixture = *entry.fixture;
            const b2Transform& pose = fixture.GetBody()->GetTransform();
            const b2Shape& shape = *fixture.GetShape();
            b2Manifold manifold;
            const bool round = shape.GetType() == b2Shape::e_circle;
            if (round)
                b2CollideCircles(&manifold, static_cast<const b2CircleShape*>(&shape), pose, &circleShape,
                                 at);
            else
                b2CollidePolygonAndCircle(&manifold, static_cast<const b2PolygonShape*>(&shape), pose,
                                          &circleShape, at);
            if (manifold.pointCount == 0)
                return;
            const uint64_t key = PairKey(other._serial, _circleSerial[i]);
            bool began = false;
            const float impulse = Touched(key, began);
            // Reports name the collider registered first as a, while in the Contact the circle is
            // side B whatever the serials.
            const bool staticFirst = other._serial < _circleSerial[i];
            Collider* a = staticFirst ? entry.collider : _circleCollider[i];
            Collider* b = staticFirst ? _circleCollider[i] : entry.collider;
            if (fixture.IsSensor() || _circleTrigger[i]) {
                _touching.push_back({key, 0});
                if (began)
                    begins.push_back({a, b, {0, 0}, {0, 0}, true});
                return;
            }
            b2WorldManifold world;
            world.Initialize(&manifold, pose, shape.m_radius, at, radius);
            Contact& contact = _contacts.emplace_back();
            contact.bodyB = body;
            contact.circleB = i;
            contact.normal = Vector2(world.normal.x, world.normal.y);
            // For a round shape this is its centre, from which SolvePositions measures the
            // distance anew. For a polygon it is a point on the touched side or corner, used with
            // the fixed normal set below.
            const b2Vec2 plane = b2Mul(pose, manifold.localPoint);
            contact.plane = Vector2(plane.x, plane.y);
            if (!round) {
                const b2Vec2 normal = b2Mul(pose.q, manifold.localNormal);
                contact.normal = Vector2(normal.x, normal.y);
            }
            // A polygon has a small skin radius in Box2D, so its contact begins slightly outside
            // its edges.
            contact.reach = shape.m_radius + radius;
            contact.round = round;
            contact.impulse = impulse;
            contact.key = key;
            if (began) {
                // The solver's normal points from the static shape to the circle; the report needs
                // it from a to b, so it is turned round when the circle comes first.
                const Vector2 normal = staticFirst ? contact.normal : -contact.normal;
                begins.push_back({a, b, Vector2(world.points[0].x, world.points[0].y), normal, false});
            }
        });
    }
}

// ---- motion ----

size_t CrowdSolver::Root(size_t body) {
    while (_island[body] != body) {
        // Points the body at its grandparent on the way up, which shortens later walks.
        _island[body] = _island[_island[body]];
        body = _island[body];
    }
    return body;
}

// A body touching an awake one wakes with it, as one island of Box2D's.
void CrowdSolver::WakeTouchingIslands() {
    const size_t count = _owner.size();
    _island.resize(count);
    for (size_t body = 0; body < count; ++body)
        _island[body] = static_cast<uint32_t>(body);
    // Contacts with the static world join nothing; otherwise all bodies resting on one wall would
    // form a single island.
    for (const Contact& contact : _contacts)
        if (contact.bodyA != kNone) {
            const size_t a = Root(contact.bodyA), b = Root(contact.bodyB);
            if (a != b)
                _island[std::max(a, b)] = static_cast<uint32_t>(std::min(a, b));
        }
    // Two passes, because the awake body can come last: if 0, 1 and 2 touch and only 2 is awake,
    // the first pass wakes the root 0 and the second wakes 1.
    for (size_t body = 0; body < count; ++body)
        if (_awake[body])
            _awake[Root(body)] = 1;
    for (size_t body = 0; body < count; ++body)
        if (_awake[Root(body)])
            _awake[body] = 1;
}

// How much the contact's two sides give way together (their inverse masses); 0 when it
// pushes nothing this step: asleep, or between two that cannot be pushed.
float CrowdSolver::Yield(const Contact& contact) const {
    // Asking side B is enough, as WakeTouchingIslands has given both bodies of a pair the same
    // state. Two dynamic bodies yield 2, one against a static shape 1.
    if (!_awake[contact.bodyB])
        return 0;
    return (contact.bodyA != kNone ? _inverseMass[contact.bodyA] : 0) + _inverseMass[contact.bodyB];
}

void CrowdSolver::PrepareContacts() {
    for (Contact& contact : _contacts) {
        contact.inverseMassA = contact.bodyA != kNone ? _inverseMass[contact.bodyA] : 0;
        contact.inverseMassB = _inverseMass[contact.bodyB];
        contact.yield = Yield(contact);
        if (contact.bodyA != kNone)
            contact.offsetA = _circleCenter[contact.circleA] - _indexedPosition[contact.bodyA];
        // Offsets from the indexed position let SolvePositions find a centre by adding the body's
        // current position. Turning within the step is not followed.
        contact.offsetB = _circleCenter[contact.circleB] - _indexedPosition[contact.bodyB];
    }
}

void CrowdSolver::IntegrateVelocities(float deltaTime) {
    for (size_t body = 0; body < _owner.size(); ++body)
        if (_awake[body] && _inverseMass[body] > 0)
            _velocity[body] *= 1.0f / (1.0f + deltaTime * _drag[body]);
}

void CrowdSolver::SolveVelocities(int iterations) {
    // The normal points from A to B, so A is pushed against it and B along it, each by its inverse
    // mass.
    const auto push = [this](const Contact& contact, float impulse) {
        const Vector2 change = contact.normal * impulse;
        if (contact.bodyA != kNone)
            _velocity[contact.bodyA] -= change * contact.inverseMassA;
        _velocity[contact.bodyB] += change * contact.inverseMassB;
    };
    // Starts from last step's impulses, so that resting crowds settle in few iterations. The loop
    // below applies only differences and relies on this push having been made. Sleeping pairs get
    // no push but keep their impulse for later.
    for (Contact& contact : _contacts)
        if (_awake[contact.bodyB])
            push(contact, contact.impulse);
    for (int iteration = 0; iteration < iterations; ++iteration)
        for (Contact& contact : _contacts) {
            const float mass = contact.yield;
            if (mass == 0)
                continue;
            const Vector2 velocityA = contact.bodyA != kNone ? _velocity[contact.bodyA] : Vector2::zero();
            // Negative while the two are closing in.
            const float approach = Vector2::Dot(_velocity[contact.bodyB] - velocityA, contact.normal);
            // The total is clamped and not the change, so an iteration can take back part of an
            // earlier push but the contact never pulls. Two dynamic bodies closing at 2 have a
            // yield of 2, get an impulse of 1 and each change speed by 1.
            const float impulse = std::max(contact.impulse - approach / mass, 0.0f);
            push(contact, impulse - contact.impulse);
            contact.impulse = impulse;
        }
}

void CrowdSolver::IntegratePositions(float deltaTime) {
    for (size_t body = 0; body < _owner.size(); ++body) {
        if (!_awake[body])
            continue;
        Vector2& velocity = _velocity[body];
        const Vector2 translation = velocity * deltaTime;
        // Limits the move of one step by cutting the velocity itself, so the cut lasts: a body due
        // to go twice the limit keeps half its speed. The rotation is treated the same way.
        if (translation.sqrMagnitude() > kMaxTranslation * kMaxTranslation)
            velocity *= kMaxTranslation / translation.magnitude();
        float& spin = _angularVelocity[body];
        const float rotation = spin * deltaTime;
        if (rotation * rotation > kMaxRotation * kMaxRotation)
            spin *= kMaxRotation / std::abs(rotation);
        _position[body] += velocity * deltaTime;
        _angle[body] += spin * deltaTime;
    }
}

// Box2D's position pass: each contact undoes a share of its overlap (beyond the slop).
void CrowdSolver::SolvePositions(int iterations, float stiffness) {
    for (int iteration = 0; iteration < iterations; ++iteration) {
        float deepest = 0;
        for (Contact& contact : _contacts) {
            const float mass = contact.yield;
            if (mass == 0)
                continue;
            const Vector2 centerB = _position[contact.bodyB] + contact.offsetB;
            const Vector2 from =
                contact.bodyA != kNone ? _position[contact.bodyA] + contact.offsetA : contact.plane;
            float separation;
            // Between round shapes the normal turns as the bodies shift, so it is taken afresh; at
            // zero distance the last one stays.
            if (contact.round) {
                const Vector2 between = centerB - from;
                const float distance = between.magnitude();
                if (distance > b2_epsilon)
                    contact.normal = between / distance;
                separation = distance - contact.reach;
            } else {
                separation = Vector2::Dot(centerB - from, contact.normal) - contact.reach;
            }
            deepest = std::min(deepest, separation);
            // Negative separation is overlap. With slop 0.005 and stiffness 0.2, a separation of
            // -0.105 gives a correction of -0.02, and two dynamic bodies move 0.01 each. The slop
            // left over keeps resting circles in contact, so they do not begin again each step.
            // Velocities are not touched, so parting adds no speed.
            const float correction =
                std::clamp(stiffness * (separation + kLinearSlop), -kMaxCorrection, 0.0f);
            const Vector2 push = contact.normal * (-correction / mass);
            if (contact.bodyA != kNone)
                _position[contact.bodyA] -= push * contact.inverseMassA;
            _position[contact.bodyB] += push * contact.inverseMassB;
        }
        // Stops early once the deepest overlap met in this pass, measured before its own
        // correction, is within three slops.
        if (deepest >= -3 * kLinearSlop)
            break;
    }
}

// An island falls asleep once all of it stayed still long enough.
void CrowdSolver::Sleep(float deltaTime) {
    const size_t count = _owner.size();
    for (size_t body = 0; body < count; ++body) {
        if (!_awake[body])
            continue;
        const bool still = _velocity[body].sqrMagnitude() <= kLinearSleepTolerance * kLinearSleepTolerance &&
                           _angularVelocity[body] * _angularVelocity[body] <=
                               kAngularSleepTolerance * kAngularSleepTolerance;
        // Any motion above the tolerances starts the count again from zero.
        _sleepTime[body] = still ? _sleepTime[body] + deltaTime : 0;
    }
    std::vector<float>& least = _scratch; // the shortest sleep time of each island
    least.assign(count, std::numeric_limits<float>::max());
    // One restless member keeps its whole island awake: times of 0.7 and 0.1 give 0.1, short of a
    // limit of 0.5. The islands are those WakeTouchingIslands built earlier in this step.
    for (size_t body = 0; body < count; ++body)
        if (_awake[body])
            least[Root(body)] = std::min(least[Root(body)], _sleepTime[body]);
    for (size_t body = 0; body < count; ++body)
        if (_awake[body] && least[Root(body)] >= kTimeToSleep) {
            _awake[body] = 0;
            _sleepTime[body] = 0;
            // Clears the small remainder of motion, so that a body woken later does not drift off
            // with it.
            _velocity[body] = Vector2::zero();
            _angularVelocity[body] = 0;
        }
}

void CrowdSolver::Step(float deltaTime, const PhysicsSettings& settings, const CollisionMasks& masks,
                       const b2World& world, std::vector<PendingContact>& begins) {
    if (_owner.empty() && _circleCollider.empty())
        return;
    _statics.RebuildIfStale(world);
    RebuildIndex();
    // Touched uses binary search on this list, so it has to be sorted before the pairs are looked
    // for.
    std::sort(_forgotten.begin(), _forgotten.end());
    // These two lists are built anew, while the table of the last step stays readable until
    // RememberTouching replaces it at the end.
    _contacts.clear();
    _touching.clear();
    FindPairs(masks, begins);
    FindStaticPairs(masks, begins);
    WakeTouchingIslands();
    PrepareContacts();
    IntegrateVelocities(deltaTime);
    SolveVelocities(settings.velocityIterations);
    IntegratePositions(deltaTime);
    SolvePositions(settings.positionIterations, settings.crowdStiffness);
    Sleep(deltaTime);
    RememberTouching();
    // The index keeps the centres from the start of the step; _drift is the farthest that any body
    // has moved since then in this step.
    for (size_t body = 0; body < _owner.size(); ++body)
        _drift = std::max(_drift, (_position[body] - _indexedPosition[body]).magnitude());
}
