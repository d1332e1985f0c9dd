#pragma once
#include "game/spawn/MapTemplate.h"
#include <cstddef>
#include <optional>
#include <vector>

// The rectangles of a map sorted into square cells, so that asking which one overlaps an
// area or holds a point looks at the few rectangles near it, not at all of them: checking
// a map grows with its objects, not with their square.
class AreaGrid {
public:
    // A grid over the square of side `size` centred on the origin, sized for about
    // `expected` rectangles.
    AreaGrid(float size, std::size_t expected);

    void Add(const MapTemplate::Area& area, std::size_t index);
    // The smallest index of a rectangle added that overlaps `area` (touching walls do not),
    // or that holds the point strictly inside.
    std::optional<std::size_t> FirstOverlapping(const MapTemplate::Area& area) const;
    std::optional<std::size_t> FirstHolding(float x, float y) const;

private:
    struct Entry {
        MapTemplate::Area area;
        std::size_t index;
    };
    struct Span {
        int x0, y0, x1, y1;
    };
    int Cell(float coordinate) const;
    Span Cover(const MapTemplate::Area& area) const;

    float _half;
    int _side;
    float _cellSize;
    std::vector<std::vector<Entry>> _cells;
};
