#pragma once
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_math.h>

#include "platform/physics/LayerMask.h"
#include "platform/physics/PendingContact.h"

class Collider;
class PhysicsWorld;
class Rigidbody;

// The grid triggers of the world: circles that meet only one another, kept out of Box2D in
// a uniform grid of our own with the set of pairs that overlap. Box2D walked every moving
// body's whole contact list for each of their pairs before our layer filter threw most of
// them out; here a pair costs a distance test.
//
// A pair begins exactly when Box2D would report two sensors starting to touch, so that a
// match plays the same whichever answers: on the poses the step starts from, with Box2D's
// own overlap test (with equal radii, bit for bit); only between different bodies, at least
// one of them dynamic, on layers that meet; and only while one of the two bodies is awake
// (Box2D leaves a contact between two sleeping bodies as it was). A pair that can no longer
// meet (a layer or body type changed) is forgotten, so it begins again once it can; a body
// type change that keeps the pair possible is no news. A trigger that leaves (disabled,
// rebuilt, made solid) forgets its pairs and starts afresh when it comes back.
class TriggerGrid {
public:
    using CollisionMasks = std::array<uint32_t, LayerMask::LayerCount>;

    // Reads the bodies' poses and states from the world.
    explicit TriggerGrid(const PhysicsWorld& world) : _world(world) {}

    // Registration, by the world once the collider's shape, layer and body are known;
    // `still` is the pose of a trigger without a body.
    void Add(Collider& collider, const b2Transform& still);
    void Remove(Collider& collider);
    void Move(Collider& collider, const b2Transform& still);
    // After the collider's shape changed.
    void Reshape(Collider& collider);
    // After a step, which moves them all.
    void MarkMoved() { _indexStale = true; }
    // After one was moved by hand between steps (a teleport, a turn): queries look at it
    // apart until the index is rebuilt.
    void Displace(Collider& collider);

    // Appends a trigger contact for every pair that starts to overlap, `a` the collider
    // registered first, as Box2D would report them in the step about to run.
    void FindBegins(const CollisionMasks& masks, std::vector<PendingContact>& begins);

    // Hands every trigger whose circle may meet the box to fn(collider, shape, pose).
    template <class Fn> void ForEachNear(const b2AABB& box, Fn&& fn) {
        if (_indexStale)
            Refresh();
        const float reach = _maxRadius;
        const int32_t x0 = CellOf(box.lowerBound.x - reach), x1 = CellOf(box.upperBound.x + reach);
        for (int32_t y = CellOf(box.lowerBound.y - reach); y <= CellOf(box.upperBound.y + reach); ++y)
            for (size_t k = LowerBound(Key(x0, y)); k < _keys.size() && _keys[k] <= Key(x1, y); ++k)
                if (const Slot& slot = _slots[_order[k]]; !slot.displaced)
                    Report(slot, fn);
        for (const uint32_t index : _displaced)
            Report(_slots[index], fn);
    }

    size_t size() const { return _slots.size(); }
    // The number of overlapping pairs held.
    size_t pairCount() const;

private:
    struct Slot {
        Collider* collider = nullptr;
        const Rigidbody* body = nullptr; // none: stands still at `still`
        b2Transform still;
        b2Vec2 localCenter{0, 0};
        float radius = 0;
        uint64_t serial = 0;
        Layer layer = Layer::Default;
        // Taken up by Refresh.
        b2Vec2 center{0, 0};
        uint64_t cell = 0;
        bool awake = false;
        bool dynamic = false;
        bool displaced = false;         // moved by hand since
        std::vector<uint32_t> touching; // the slots it overlaps
    };
    // What the pair search reads of a trigger, packed in the order of the cells.
    struct Placed {
        b2Vec2 center{0, 0};
        float radius = 0;
        Layer layer = Layer::Default;
        uint64_t serial = 0;
        const Rigidbody* body = nullptr;
        uint32_t slot = 0;
        bool awake = false;
        bool dynamic = false;
    };

    b2Transform Pose(const Slot& slot) const;
    template <class Fn> void Report(const Slot& slot, Fn& fn) const {
        b2CircleShape circle;
        circle.m_p = slot.localCenter;
        circle.m_radius = slot.radius;
        fn(*slot.collider, static_cast<const b2Shape&>(circle), Pose(slot));
    }
    Slot& SlotOf(const Collider& collider);
    void Refresh();
    void SortByCell();
    void KeepTouchingPairs(const CollisionMasks& masks);
    void FindNewPairs(const CollisionMasks& masks, std::vector<PendingContact>& begins);
    std::pair<int32_t, int32_t> CellAt(size_t placed) const;
    void ScanRow(size_t& cursor, uint64_t first, uint64_t last, size_t placed, const CollisionMasks& masks,
                 std::vector<PendingContact>& begins);
    void Consider(size_t i, size_t j, const CollisionMasks& masks, std::vector<PendingContact>& begins);
    static bool CanMeet(const Placed& a, const Placed& b, const CollisionMasks& masks);
    static bool Overlap(const Placed& a, const Placed& b);
    void Forget(uint32_t a, uint32_t b);
    int32_t CellOf(float v) const;
    static uint64_t Key(int32_t x, int32_t y);
    size_t LowerBound(uint64_t key) const;

    const PhysicsWorld& _world;
    std::vector<Slot> _slots;
    std::vector<uint32_t> _order;      // slots by cell
    std::vector<uint64_t> _keys;       // their cells, in that order
    std::vector<Placed> _placed;       // the awake by cell, then the others by cell
    std::vector<uint64_t> _placedKeys; // their cells
    size_t _awakeCount = 0;
    std::vector<uint32_t> _placeOf; // of each slot in _placed
    // The pairs each placed trigger held as the held pairs were looked at, in the order of
    // _placed, so that the search for new pairs, in that order too, tells the held ones
    // without a look at every slot. A pair forgotten after its copy cannot be found again
    // in the same step: it no longer meets or overlaps.
    std::vector<uint32_t> _held;
    std::vector<uint32_t> _heldStart;
    std::vector<uint32_t> _displaced; // slots moved by hand since the index was built
    float _maxRadius = 0;
    float _cellSize = 1;
    bool _indexStale = true; // rebuild the index before using it
    bool _resort = false;    // the cell size changed: every key moves
};
