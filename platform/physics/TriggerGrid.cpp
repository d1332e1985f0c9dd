#include "platform/physics/TriggerGrid.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/Box2DConvert.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"

namespace {
// Cells a little wider than the widest pair, so that every pair that may overlap lies in
// neighbouring cells whatever the rounding.
constexpr float kCellMargin = 1.001f;
constexpr float kSmallestCell = 0.05f;
// Far beyond any map; keeps a stray pose's cell inside the integers.
constexpr float kFarthestCell = 1e9f;
// Circles further apart than their radii and this cannot pass Box2D's test, whose slack is
// ten float epsilons: the cheap test first.
constexpr float kSureGap = 1e-4f;
constexpr size_t kSortMovesPerTrigger = 4;
} // namespace

// ---- registration ----

void TriggerGrid::Add(Collider& collider, const b2Transform& still) {
    collider._gridSlot = static_cast<int>(_slots.size());
    Slot& slot = _slots.emplace_back();
    slot.collider = &collider;
    slot.still = still;
    _order.push_back(static_cast<uint32_t>(collider._gridSlot));
    _keys.push_back(0);
    Reshape(collider);
}

void TriggerGrid::Remove(Collider& collider) {
    const auto index = static_cast<uint32_t>(collider._gridSlot);
    Slot& slot = _slots[index];
    while (!slot.touching.empty())
        Forget(index, slot.touching.back());
    const auto last = static_cast<uint32_t>(_slots.size() - 1);
    const auto placed = std::find(_order.begin(), _order.end(), index);
    _keys.erase(_keys.begin() + (placed - _order.begin()));
    _order.erase(placed);
    if (index != last) {
        slot = std::move(_slots[last]);
        slot.collider->_gridSlot = static_cast<int>(index);
        for (const uint32_t partner : slot.touching)
            std::replace(_slots[partner].touching.begin(), _slots[partner].touching.end(), last, index);
        *std::find(_order.begin(), _order.end(), last) = index;
    }
    _slots.pop_back();
    collider._gridSlot = -1;
    _indexStale = true;
}

void TriggerGrid::Move(Collider& collider, const b2Transform& still) {
    SlotOf(collider).still = still;
    Displace(collider);
}

void TriggerGrid::Displace(Collider& collider) {
    Slot& slot = SlotOf(collider);
    if (slot.displaced || _indexStale)
        return;
    slot.displaced = true;
    _displaced.push_back(static_cast<uint32_t>(collider._gridSlot));
}

void TriggerGrid::Reshape(Collider& collider) {
    Slot& slot = SlotOf(collider);
    slot.body = collider._rigidbody;
    slot.localCenter = ToBox2D(collider._shape.center);
    slot.radius = collider._shape.radius;
    slot.serial = collider._serial;
    slot.layer = collider._layer;
    _indexStale = true;
    if (slot.radius > _maxRadius) {
        _maxRadius = slot.radius;
        _cellSize = std::max(2 * _maxRadius, kSmallestCell) * kCellMargin;
        _resort = true;
    }
}

TriggerGrid::Slot& TriggerGrid::SlotOf(const Collider& collider) {
    return _slots[static_cast<size_t>(collider._gridSlot)];
}

b2Transform TriggerGrid::Pose(const Slot& slot) const {
    return slot.body ? _world.Pose(*slot.body) : slot.still;
}

size_t TriggerGrid::pairCount() const {
    size_t pairs = 0;
    for (const Slot& slot : _slots)
        pairs += slot.touching.size();
    return pairs / 2;
}

// ---- the index ----

int32_t TriggerGrid::CellOf(float v) const {
    const float cell = std::floor(v / _cellSize);
    if (!(cell > -kFarthestCell))
        return static_cast<int32_t>(-kFarthestCell);
    return static_cast<int32_t>(std::min(cell, kFarthestCell));
}

// Rows first, so that the cells of one row next to each other are next to each other in order.
uint64_t TriggerGrid::Key(int32_t x, int32_t y) {
    const auto row = static_cast<uint32_t>(y) ^ 0x80000000u;
    const auto column = static_cast<uint32_t>(x) ^ 0x80000000u;
    return static_cast<uint64_t>(row) << 32 | column;
}

size_t TriggerGrid::LowerBound(uint64_t key) const {
    return static_cast<size_t>(std::lower_bound(_keys.begin(), _keys.end(), key) - _keys.begin());
}

// Takes up the poses and states of the bodies as the step will start from them.
void TriggerGrid::Refresh() {
    for (Slot& slot : _slots) {
        slot.center = b2Mul(Pose(slot), slot.localCenter);
        slot.cell = Key(CellOf(slot.center.x), CellOf(slot.center.y));
        slot.displaced = false;
        slot.awake = slot.body && _world.IsAwake(*slot.body);
        slot.dynamic = slot.body && _world.IsDynamic(*slot.body);
    }
    _displaced.clear();
    SortByCell();
    // The awake first, then the others, each part in the order of the cells.
    _placed.clear();
    _placedKeys.clear();
    _placeOf.resize(_slots.size());
    for (const bool awakePart : {true, false}) {
        for (const uint32_t index : _order) {
            const Slot& slot = _slots[index];
            if (slot.awake != awakePart)
                continue;
            _placeOf[index] = static_cast<uint32_t>(_placed.size());
            _placedKeys.push_back(slot.cell);
            Placed& placed = _placed.emplace_back();
            placed.center = slot.center;
            placed.radius = slot.radius;
            placed.layer = slot.layer;
            placed.serial = slot.serial;
            placed.body = slot.body;
            placed.slot = index;
            placed.awake = slot.awake;
            placed.dynamic = slot.dynamic;
        }
        if (awakePart)
            _awakeCount = _placed.size();
    }
    _indexStale = false;
}

// Few triggers change cells between two steps: an insertion sort of the last order is
// close to one pass. Many placed far at once (a spawn, a map change) would make it quadratic:
// past a few moves a trigger, a full sort.
void TriggerGrid::SortByCell() {
    const auto byCell = [this](uint32_t a, uint32_t b) { return _slots[a].cell < _slots[b].cell; };
    size_t moves = 0;
    const size_t tolerated = kSortMovesPerTrigger * _order.size();
    for (size_t i = 1; i < _order.size() && !_resort; ++i) {
        const uint32_t moving = _order[i];
        size_t j = i;
        for (; j > 0 && byCell(moving, _order[j - 1]); --j)
            _order[j] = _order[j - 1];
        _order[j] = moving;
        moves += i - j;
        _resort = moves > tolerated;
    }
    if (_resort)
        std::sort(_order.begin(), _order.end(), byCell);
    _resort = false;
    for (size_t k = 0; k < _order.size(); ++k)
        _keys[k] = _slots[_order[k]].cell;
}

// ---- pairs ----

// Bodies wake, sleep and change type in many ways between two steps: all is taken up anew.
void TriggerGrid::FindBegins(const CollisionMasks& masks, std::vector<PendingContact>& begins) {
    Refresh();
    KeepTouchingPairs(masks);
    FindNewPairs(masks, begins);
}

// Box2D's body test (at least one dynamic), the collision matrix, and never two triggers of
// one body.
bool TriggerGrid::CanMeet(const Placed& a, const Placed& b, const CollisionMasks& masks) {
    if (!a.dynamic && !b.dynamic)
        return false;
    if (a.body == b.body)
        return false;
    const bool layered = LayerMask::IsLayer(a.layer) && LayerMask::IsLayer(b.layer);
    return !layered || (masks[static_cast<size_t>(a.layer)] >> static_cast<int>(b.layer)) & 1;
}

// Box2D's b2TestOverlap for two circles, worked out: the gap between the circles, its
// witness points being their centres, must stay under ten float epsilons. Box2D takes the
// radii in its own order of the pair, which only unequal radii can tell.
bool TriggerGrid::Overlap(const Placed& x, const Placed& y) {
    const Placed& a = x.serial < y.serial ? x : y;
    const Placed& b = x.serial < y.serial ? y : x;
    const b2Vec2 between = a.center - b.center;
    const float far = a.radius + b.radius + kSureGap;
    if (between.LengthSquared() > far * far)
        return false;
    const float distance = between.Length();
    if (distance < b2_epsilon)
        return true;
    return b2Max(0.0f, distance - a.radius - b.radius) < 10.0f * b2_epsilon;
}

void TriggerGrid::Forget(uint32_t a, uint32_t b) {
    std::erase(_slots[a].touching, b);
    std::erase(_slots[b].touching, a);
}

// Pairs held from earlier steps, each looked at from the side of its lower slot: forgotten
// when they can no longer meet or, one body being awake, no longer overlap.
void TriggerGrid::KeepTouchingPairs(const CollisionMasks& masks) {
    _held.clear();
    _heldStart.clear();
    for (const Placed& placed : _placed) {
        Slot& slot = _slots[placed.slot];
        for (size_t i = 0; i < slot.touching.size();) {
            if (slot.touching[i] < placed.slot) {
                ++i;
                continue;
            }
            const Placed& other = _placed[_placeOf[slot.touching[i]]];
            const bool kept =
                CanMeet(placed, other, masks) && ((!placed.awake && !other.awake) || Overlap(placed, other));
            if (kept)
                ++i;
            else
                Forget(placed.slot, other.slot);
        }
        _heldStart.push_back(static_cast<uint32_t>(_held.size()));
        _held.insert(_held.end(), slot.touching.begin(), slot.touching.end());
    }
    _heldStart.push_back(static_cast<uint32_t>(_held.size()));
}

// Pairs that start to overlap, each looked at once: two awake triggers from the first of
// them in the order of the cells, toward the rest of its row and the row above (the rows
// below saw it); a sleeping trigger toward the awake ones of its own and the eight
// neighbouring cells; two sleeping ones never (Box2D leaves them as they were). Taken in
// the order of the cells, a row starts no earlier than it did for the trigger before: the
// cursors walk the index once.
void TriggerGrid::FindNewPairs(const CollisionMasks& masks, std::vector<PendingContact>& begins) {
    const size_t awake = _awakeCount;
    size_t above = 0;
    for (size_t k = 0; k < awake; ++k) {
        const auto [x, y] = CellAt(k);
        for (size_t n = k + 1; n < awake && _placedKeys[n] <= Key(x + 1, y); ++n)
            Consider(k, n, masks, begins);
        ScanRow(above, Key(x - 1, y + 1), Key(x + 1, y + 1), k, masks, begins);
    }
    std::array<size_t, 3> rows{};
    for (size_t k = awake; k < _placed.size(); ++k) {
        const auto [x, y] = CellAt(k);
        for (int32_t row = 0; row < 3; ++row)
            ScanRow(rows[static_cast<size_t>(row)], Key(x - 1, y - 1 + row), Key(x + 1, y - 1 + row), k,
                    masks, begins);
    }
}

std::pair<int32_t, int32_t> TriggerGrid::CellAt(size_t placed) const {
    const uint64_t cell = _placedKeys[placed];
    return {static_cast<int32_t>(static_cast<uint32_t>(cell) ^ 0x80000000u),
            static_cast<int32_t>(static_cast<uint32_t>(cell >> 32) ^ 0x80000000u)};
}

// The awake triggers of cells first to last (one row), against the trigger at `placed`;
// `cursor` is moved up to the first of them.
void TriggerGrid::ScanRow(size_t& cursor, uint64_t first, uint64_t last, size_t placed,
                          const CollisionMasks& masks, std::vector<PendingContact>& begins) {
    while (cursor < _awakeCount && _placedKeys[cursor] < first)
        ++cursor;
    for (size_t n = cursor; n < _awakeCount && _placedKeys[n] <= last; ++n)
        Consider(placed, n, masks, begins);
}

void TriggerGrid::Consider(size_t i, size_t j, const CollisionMasks& masks,
                           std::vector<PendingContact>& begins) {
    const Placed& a = _placed[i];
    const Placed& b = _placed[j];
    if (!Overlap(a, b) || !CanMeet(a, b, masks))
        return;
    // Most pairs found overlapping are held already.
    const auto held = _held.begin();
    if (std::find(held + _heldStart[i], held + _heldStart[i + 1], b.slot) != held + _heldStart[i + 1])
        return;
    Slot& slotA = _slots[a.slot];
    Slot& slotB = _slots[b.slot];
    slotA.touching.push_back(b.slot);
    slotB.touching.push_back(a.slot);
    PendingContact& begin = begins.emplace_back();
    const bool aFirst = a.serial < b.serial;
    begin.a = aFirst ? slotA.collider : slotB.collider;
    begin.b = aFirst ? slotB.collider : slotA.collider;
    begin.trigger = true;
}
