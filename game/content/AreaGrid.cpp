/*
 * Finds the rectangle that overlaps an area or holds a point by looking only into the cells
 * concerned. Add copies a rectangle into each cell it covers; the queries walk the cells of their
 * own area or point and keep the smallest index that passes the exact test. Both sides turn
 * coordinates into cells through Cell, whose clamping makes whatever lies outside the square meet
 * in the border cells.
 */
#include "game/content/AreaGrid.h"
#include <algorithm>
#include <cmath>

namespace {

// Enough cells that a map's objects stand about one to a cell, and not so many that an
// empty grid costs more than its objects.
constexpr int kMostCellsPerSide = 1024;

bool Overlap(const MapTemplate::Area& a, const MapTemplate::Area& b) {
    constexpr float touching = 0.001f; // buildings may share a wall
    // Areas are given by centre and full size. Widths 4 and 2 with centres 3 apart give 3 < 2.999,
    // which is false: they only touch.
    return std::fabs(a.x - b.x) < (a.sizeX + b.sizeX) / 2 - touching &&
           std::fabs(a.y - b.y) < (a.sizeY + b.sizeY) / 2 - touching;
}

bool Holds(const MapTemplate::Area& area, float x, float y) {
    return std::fabs(x - area.x) < area.sizeX / 2 && std::fabs(y - area.y) < area.sizeY / 2;
}

} // namespace

// Ten expected rectangles give ceil(3.16) = 4 cells a side, none gives a single cell. _cellSize is
// computed from _side, so _side must stay declared before it.
AreaGrid::AreaGrid(float size, std::size_t expected)
    : _half(size / 2), _side(std::clamp(static_cast<int>(std::ceil(std::sqrt(static_cast<double>(expected)))),
                                        1, kMostCellsPerSide)),
      _cellSize(size / static_cast<float>(_side)),
      _cells(static_cast<std::size_t>(_side) * static_cast<std::size_t>(_side)) {}

int AreaGrid::Cell(float coordinate) const {
    const float cell = std::floor((coordinate + _half) / _cellSize);
    // The negated test also catches NaN, and the upper bound is compared as a float, so no value
    // that an int cannot hold reaches the cast.
    if (!(cell > 0)) // before the first cell, or not a number
        return 0;
    return cell >= static_cast<float>(_side) ? _side - 1 : static_cast<int>(cell);
}

AreaGrid::Span AreaGrid::Cover(const MapTemplate::Area& area) const {
    return {Cell(area.x - area.sizeX / 2), Cell(area.y - area.sizeY / 2), Cell(area.x + area.sizeX / 2),
            Cell(area.y + area.sizeY / 2)};
}

void AreaGrid::Add(const MapTemplate::Area& area, std::size_t index) {
    const Span span = Cover(area);
    for (int y = span.y0; y <= span.y1; ++y)
        for (int x = span.x0; x <= span.x1; ++x)
            _cells[static_cast<std::size_t>(y * _side + x)].push_back({area, index});
}

std::optional<std::size_t> AreaGrid::FirstOverlapping(const MapTemplate::Area& area) const {
    std::optional<std::size_t> first;
    const Span span = Cover(area);
    for (int y = span.y0; y <= span.y1; ++y)
        for (int x = span.x0; x <= span.x1; ++x)
            for (const Entry& entry : _cells[static_cast<std::size_t>(y * _side + x)])
                if ((!first || entry.index < *first) && Overlap(entry.area, area))
                    first = entry.index;
    return first;
}

std::optional<std::size_t> AreaGrid::FirstHolding(float x, float y) const {
    std::optional<std::size_t> first;
    // One cell is enough, since a rectangle that holds the point was also added to the point's
    // cell.
    for (const Entry& entry : _cells[static_cast<std::size_t>(Cell(y) * _side + Cell(x))])
        if ((!first || entry.index < *first) && Holds(entry.area, x, y))
            first = entry.index;
    return first;
}
