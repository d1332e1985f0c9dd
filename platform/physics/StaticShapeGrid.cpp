#include "platform/physics/StaticShapeGrid.h"

#include <algorithm>
#include <cmath>

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>

namespace {
// About a building's width: most circles look at one cell, a building sits in a few.
constexpr float kCellSize = 4;
// A map far larger than any ours still fits: the cells grow instead.
constexpr float kMostCells = 1 << 18;
} // namespace

int32_t StaticShapeGrid::Column(float x) const {
    const float cell = std::floor((x - _origin.x) / _cellSize);
    return static_cast<int32_t>(std::clamp(cell, 0.0f, static_cast<float>(_columns - 1)));
}

int32_t StaticShapeGrid::Row(float y) const {
    const float cell = std::floor((y - _origin.y) / _cellSize);
    return static_cast<int32_t>(std::clamp(cell, 0.0f, static_cast<float>(_rows - 1)));
}

void StaticShapeGrid::RebuildIfStale(const b2World& world) {
    if (!_stale)
        return;
    _stale = false;
    _entries.clear();
    b2AABB bounds{b2Vec2(0, 0), b2Vec2(0, 0)};
    // Box2D hands out its lists for reading only from a world it may change.
    for (b2Body* body = const_cast<b2World&>(world).GetBodyList(); body; body = body->GetNext()) {
        if (body->GetType() != b2_staticBody)
            continue;
        for (b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
            Entry& entry = _entries.emplace_back();
            entry.fixture = fixture;
            entry.collider = reinterpret_cast<Collider*>(fixture->GetUserData().pointer);
            fixture->GetShape()->ComputeAABB(&entry.box, body->GetTransform(), 0);
            if (_entries.size() == 1)
                bounds = entry.box;
            else
                bounds.Combine(entry.box);
        }
    }
    _seen.assign(_entries.size(), 0);
    _stamp = 0;
    if (_entries.empty())
        return;
    const b2Vec2 extent = bounds.upperBound - bounds.lowerBound;
    _origin = bounds.lowerBound;
    _cellSize = std::max(kCellSize, std::sqrt(extent.x * extent.y / kMostCells));
    if (!std::isfinite(_cellSize))
        _cellSize = std::max(extent.x, extent.y); // a stray pose: one cell holds them all
    _columns = std::max(1, static_cast<int32_t>(std::min(extent.x / _cellSize, kMostCells)) + 1);
    _rows = std::max(1, static_cast<int32_t>(std::min(extent.y / _cellSize, kMostCells)) + 1);
    const size_t cells = static_cast<size_t>(_columns) * static_cast<size_t>(_rows);
    // Counted, then placed: the entries of a cell lie together, in the order of the world.
    _cellStart.assign(cells + 1, 0);
    const auto forEachCell = [&](const Entry& entry, auto&& visit) {
        for (int32_t y = Row(entry.box.lowerBound.y); y <= Row(entry.box.upperBound.y); ++y)
            for (int32_t x = Column(entry.box.lowerBound.x); x <= Column(entry.box.upperBound.x); ++x)
                visit(static_cast<size_t>(y) * static_cast<size_t>(_columns) + static_cast<size_t>(x));
    };
    for (const Entry& entry : _entries)
        forEachCell(entry, [&](size_t cell) { ++_cellStart[cell + 1]; });
    for (size_t cell = 0; cell < cells; ++cell)
        _cellStart[cell + 1] += _cellStart[cell];
    _cellEntries.resize(_cellStart[cells]);
    std::vector<uint32_t> next(_cellStart.begin(), _cellStart.end() - 1);
    for (size_t index = 0; index < _entries.size(); ++index)
        forEachCell(_entries[index],
                    [&](size_t cell) { _cellEntries[next[cell]++] = static_cast<uint32_t>(index); });
}
