#pragma once
#include <cstdint>
#include <vector>

#include <box2d/b2_collision.h>

class b2Fixture;
class b2World;
class Collider;

// The fixtures of Box2D's static bodies in a coarse uniform grid, for the crowd solver's
// circles to look up the buildings, walls and obstacles they may touch in a cell or two
// instead of a tree walk each. Rebuilt from the world after the static world changed.
// Private to platform/physics.
class StaticShapeGrid {
public:
    struct Entry {
        b2Fixture* fixture = nullptr;
        Collider* collider = nullptr;
        b2AABB box;
    };

    void MarkStale() { _stale = true; }
    void RebuildIfStale(const b2World& world);
    // Hands every static fixture whose box meets the given one to fn(entry), once each.
    template <class Fn> void ForEachNear(const b2AABB& box, Fn&& fn) {
        if (_entries.empty())
            return;
        ++_stamp;
        const int32_t x0 = Column(box.lowerBound.x), x1 = Column(box.upperBound.x);
        const int32_t y0 = Row(box.lowerBound.y), y1 = Row(box.upperBound.y);
        for (int32_t y = y0; y <= y1; ++y)
            for (int32_t x = x0; x <= x1; ++x) {
                const size_t cell =
                    static_cast<size_t>(y) * static_cast<size_t>(_columns) + static_cast<size_t>(x);
                for (uint32_t k = _cellStart[cell]; k < _cellStart[cell + 1]; ++k) {
                    const uint32_t index = _cellEntries[k];
                    if (_seen[index] == _stamp)
                        continue;
                    _seen[index] = _stamp;
                    if (b2TestOverlap(_entries[index].box, box))
                        fn(_entries[index]);
                }
            }
    }

private:
    int32_t Column(float x) const;
    int32_t Row(float y) const;

    std::vector<Entry> _entries;
    std::vector<uint32_t> _cellStart;   // of each cell in _cellEntries, and one past the last
    std::vector<uint32_t> _cellEntries; // entries by cell
    std::vector<uint32_t> _seen;        // the stamp of the last query that met each entry
    uint32_t _stamp = 0;
    b2Vec2 _origin{0, 0};
    float _cellSize = 1;
    int32_t _columns = 0;
    int32_t _rows = 0;
    bool _stale = true;
};
