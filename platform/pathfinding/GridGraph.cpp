/*
 * Holds a grid of square cells, numbered row by row as y * width + x, and answers position and
 * visibility questions on it. Scan rebuilds it in a fixed order: Block clears the walkable flag
 * near obstacles, FindMoves derives each cell's open directions from those flags, and LabelRegions
 * floods along the directions to number connected areas. Queries turn world points into grid units
 * with ToGrid, where one unit is one cell and the whole part of a coordinate is the cell's column
 * or row.
 */
#include "platform/pathfinding/GridGraph.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

// The origin is the grid's low corner: 10 cells of size 2 around a centre at 0 start at -10. Until
// the first Scan the cells are marked walkable but have no moves and region 0.
GridGraph::GridGraph(const Settings& settings)
    : _settings(settings), _origin(settings.center.x - settings.width * settings.nodeSize / 2,
                                   settings.center.y - settings.depth * settings.nodeSize / 2),
      _walkable(static_cast<size_t>(cellCount()), 1), _moves(static_cast<size_t>(cellCount()), 0),
      _region(static_cast<size_t>(cellCount()), 0) {}

void GridGraph::Scan(const std::vector<ObstacleBox>& obstacles) {
    // Starting from all walkable frees the cells of obstacles that have gone since the last scan.
    std::fill(_walkable.begin(), _walkable.end(), uint8_t{1});
    for (const ObstacleBox& box : obstacles)
        Block(box);
    FindMoves();
    LabelRegions();
}

Vector2 GridGraph::ToGrid(const Vector2& point) const {
    return (point - _origin) / _settings.nodeSize;
}

bool GridGraph::Contains(const Vector2& point) const {
    const Vector2 g = ToGrid(point);
    // The low edges belong to the grid and the far edges do not, so on a grid 10 wide x = 0 is
    // inside and x = 10 is outside.
    return g.x >= 0 && g.y >= 0 && g.x < static_cast<float>(width()) && g.y < static_cast<float>(depth());
}

std::optional<int> GridGraph::CellAt(const Vector2& point) const {
    if (!Contains(point))
        return std::nullopt;
    // Contains has ruled out negative coordinates, so the truncating casts below work as a floor.
    const Vector2 g = ToGrid(point);
    // Clamped: a point a rounding error below the far edge still floors inside.
    const int x = std::min(static_cast<int>(g.x), width() - 1);
    const int y = std::min(static_cast<int>(g.y), depth() - 1);
    return y * width() + x;
}

std::optional<int> GridGraph::GetNearest(const Vector2& point) const {
    const std::optional<int> own = CellAt(point);
    // A point outside the grid returns empty here; it is not snapped to the border.
    if (!own || IsWalkable(*own))
        return own;
    // Rounded up to whole cells: a snap distance of 2.5 with cells of 1 searches 3 cells each way.
    // The distance test below then drops the corners of that square that are too far.
    const int reach = static_cast<int>(std::ceil(_settings.maxSnapDistance / _settings.nodeSize));
    const int ox = *own % width(), oy = *own / width();
    float best = _settings.maxSnapDistance * _settings.maxSnapDistance;
    std::optional<int> nearest;
    // Row by row, so that equally near cells resolve the same way every time.
    for (int y = std::max(0, oy - reach); y <= std::min(depth() - 1, oy + reach); ++y)
        for (int x = std::max(0, ox - reach); x <= std::min(width() - 1, ox + reach); ++x) {
            const int cell = y * width() + x;
            const float distance = (Vector2(NodePosition(cell)) - point).sqrMagnitude();
            // Distances run from the point itself, not from its cell's centre. The <= lets in a
            // first cell exactly at the snap distance; after that only a strictly nearer one
            // replaces it, so the first of equals stays.
            if (IsWalkable(cell) && distance <= best && (!nearest || distance < best)) {
                best = distance;
                nearest = cell;
            }
        }
    return nearest;
}

Vector3 GridGraph::NodePosition(int cell) const {
    // On a grid 10 wide, cell 23 is x = 3, y = 2; the added half moves from the cell's corner to
    // its centre.
    const int x = cell % width(), y = cell / width();
    return {_origin.x + (static_cast<float>(x) + 0.5f) * _settings.nodeSize,
            _origin.y + (static_cast<float>(y) + 0.5f) * _settings.nodeSize, _settings.center.z};
}

bool GridGraph::LineOfSight(const Vector2& from, const Vector2& to) const {
    const Vector2 a = ToGrid(from), b = ToGrid(to);
    int x = static_cast<int>(std::floor(a.x)), y = static_cast<int>(std::floor(a.y));
    const int endX = static_cast<int>(std::floor(b.x)), endY = static_cast<int>(std::floor(b.y));
    // A blocked start fails at once. If both points share a walkable cell, the loop below has no
    // boundary to cross and the answer is true.
    if (!IsWalkable(x, y))
        return false;
    // Walks the cells the segment crosses, one boundary at a time.
    const Vector2 d = b - a;
    const int stepX = d.x > 0 ? 1 : -1, stepY = d.y > 0 ? 1 : -1;
    constexpr float never = std::numeric_limits<float>::infinity();
    // Progress is measured as a share of the segment, 0 at the start and 1 at the end. delta is
    // the share needed to cross one cell, next the share at which the coming boundary is met. From
    // (0.5, 0.5) to (2.5, 1.5), deltaX is 0.5, deltaY 1, nextX 0.25 and nextY 0.5, so the walk
    // enters (1, 0), (1, 1) and (2, 1). An axis without movement has infinity and is not stepped.
    const float deltaX = d.x != 0 ? 1 / std::abs(d.x) : never;
    const float deltaY = d.y != 0 ? 1 / std::abs(d.y) : never;
    float nextX =
        d.x != 0 ? (d.x > 0 ? static_cast<float>(x + 1) - a.x : a.x - static_cast<float>(x)) * deltaX : never;
    float nextY =
        d.y != 0 ? (d.y > 0 ? static_cast<float>(y + 1) - a.y : a.y - static_cast<float>(y)) * deltaY : never;
    // Bounded by the boundaries between the two cells, so rounding cannot run it away.
    for (int left = std::abs(endX - x) + std::abs(endY - y); left > 0;) {
        if (nextX < nextY) {
            x += stepX;
            nextX += deltaX;
            --left;
        } else if (nextY < nextX) {
            y += stepY;
            nextY += deltaY;
            --left;
        } else {
            // The segment passes exactly through a corner, so both cells beside it must be open
            // too, the same rule FindMoves has for diagonal steps.
            if (!IsWalkable(x + stepX, y) || !IsWalkable(x, y + stepY))
                return false;
            x += stepX;
            y += stepY;
            nextX += deltaX;
            nextY += deltaY;
            // A corner crosses a vertical and a horizontal boundary at once.
            left -= 2;
        }
        if (!IsWalkable(x, y))
            return false;
    }
    return true;
}

void GridGraph::Block(const ObstacleBox& box) {
    // A cell is blocked when its centre comes closer to the box than this.
    const float margin = _settings.clearance + _settings.nodeSize / 2;
    const Vector2 half = box.size / 2;
    const float c = std::cos(box.angle), s = std::sin(box.angle);
    // Half the size of the upright rectangle around the turned box, plus the margin. A 4 by 2 box
    // turned by a quarter has half sizes (2, 1) and reaches 1 in x and 2 in y before the margin.
    const Vector2 reach(std::abs(c) * half.x + std::abs(s) * half.y + margin,
                        std::abs(s) * half.x + std::abs(c) * half.y + margin);
    const Vector2 low = ToGrid(box.center - reach), high = ToGrid(box.center + reach);
    // Cut to the grid; a box wholly outside ends up with its last index below its first, and the
    // loops do nothing.
    const int x0 = std::max(0, static_cast<int>(std::floor(low.x)));
    const int y0 = std::max(0, static_cast<int>(std::floor(low.y)));
    const int x1 = std::min(width() - 1, static_cast<int>(std::floor(high.x)));
    const int y1 = std::min(depth() - 1, static_cast<int>(std::floor(high.y)));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const Vector2 offset = Vector2(NodePosition(y * width() + x)) - box.center;
            // The centre in the box's own frame, then its distance outside the box.
            const float outX = std::max(std::abs(c * offset.x + s * offset.y) - half.x, 0.0f);
            const float outY = std::max(std::abs(-s * offset.x + c * offset.y) - half.y, 0.0f);
            // Both parts are 0 inside the box, so this is the straight distance to its edge and
            // corners are rounded off. With margin 1, a centre 0.8 out on one side is blocked
            // (0.64), but 0.8 out on both is not (1.28). A centre exactly at the margin stays
            // walkable.
            if (outX * outX + outY * outY < margin * margin)
                _walkable[static_cast<size_t>(y * width() + x)] = 0;
        }
}

void GridGraph::FindMoves() {
    for (int y = 0; y < depth(); ++y)
        for (int x = 0; x < width(); ++x) {
            uint8_t moves = 0;
            if (IsWalkable(x, y))
                for (int step = 0; step < 8; ++step) {
                    // At the border these lie outside the grid, so the test below depends on
                    // IsWalkable answering false there.
                    const int tx = x + StepX[step], ty = y + StepY[step];
                    const bool open =
                        IsWalkable(tx, ty) && (!IsDiagonal(step) || (IsWalkable(tx, y) && IsWalkable(x, ty)));
                    // One bit per direction: if only steps 0 and 3 are open, the mask is 1 + 8 =
                    // 9. Eight directions just fill the uint8_t, and a blocked cell keeps 0.
                    moves |= static_cast<uint8_t>(open ? 1 << step : 0);
                }
            _moves[static_cast<size_t>(y * width() + x)] = moves;
        }
}

void GridGraph::LabelRegions() {
    // Four-way flood fill: paths never cut corners, so a diagonal step always has an
    // open side step and joins nothing the four-way fill does not.
    std::fill(_region.begin(), _region.end(), 0);
    std::vector<int> frontier;
    int next = 0;
    for (int seed = 0; seed < cellCount(); ++seed) {
        // Region 0 means not labelled yet, and blocked cells keep it; real regions count from 1.
        if (!IsWalkable(seed) || _region[static_cast<size_t>(seed)] != 0)
            continue;
        ++next;
        _region[static_cast<size_t>(seed)] = next;
        frontier.assign(1, seed);
        while (!frontier.empty()) {
            const int cell = frontier.back();
            frontier.pop_back();
            // The step tables must list the four side steps before the diagonals for this loop to
            // stay four-way.
            for (int step = 0; step < 4; ++step) {
                if ((Moves(cell) & (1 << step)) == 0)
                    continue;
                // Needs no bounds check, because FindMoves sets a bit only for a walkable
                // neighbour; the moves must therefore be current before this runs.
                const int neighbour = cell + StepY[step] * width() + StepX[step];
                if (_region[static_cast<size_t>(neighbour)] == 0) {
                    // Labelled when pushed rather than when popped, so a cell reached from several
                    // sides enters the frontier once.
                    _region[static_cast<size_t>(neighbour)] = next;
                    frontier.push_back(neighbour);
                }
            }
        }
    }
}
