#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"
#include "platform/pathfinding/ObstacleBox.h"

// A grid of square cells over the map plane, each walkable or blocked. Obstacles are
// grown by the walkers' clearance plus half a cell, so that a walker following walkable
// cells keeps clear of them. Cells are numbered row by row: index = y * width + x.
class GridGraph {
public:
    struct Settings {
        int width = 170; // cells along x
        int depth = 170; // cells along y
        float nodeSize = 2;
        Vector3 center{0, 0, 0}; // waypoints lie at its z
        float clearance = 0.5f;  // walker radius kept from obstacles
        // Starts and ends on blocked cells move to the nearest walkable cell this close.
        float maxSnapDistance = 4;
    };

    explicit GridGraph(const Settings& settings);

    // Rebuilds every cell from the obstacles, and the regions joining them.
    void Scan(const std::vector<ObstacleBox>& obstacles);

    const Settings& settings() const { return _settings; }
    int width() const { return _settings.width; }
    int depth() const { return _settings.depth; }
    int cellCount() const { return _settings.width * _settings.depth; }

    bool Contains(const Vector2& point) const;
    // The cell holding the point, or nothing off the grid.
    std::optional<int> CellAt(const Vector2& point) const;
    // The walkable cell nearest the point within the snap distance (its own cell when
    // walkable); nothing off the grid or when every cell that close is blocked.
    std::optional<int> GetNearest(const Vector2& point) const;
    Vector3 NodePosition(int cell) const;

    bool IsWalkable(int x, int y) const {
        return x >= 0 && y >= 0 && x < width() && y < depth() && IsWalkable(y * width() + x);
    }
    bool IsWalkable(int cell) const { return _walkable[static_cast<size_t>(cell)] != 0; }
    // The eight steps, as bits of Moves: straight ones first, then diagonal ones.
    static constexpr int StepX[8] = {1, 0, -1, 0, 1, -1, -1, 1};
    static constexpr int StepY[8] = {0, 1, 0, -1, 1, 1, -1, -1};
    static constexpr bool IsDiagonal(int step) { return step >= 4; }
    // Bit k set: step k leads from the cell to a walkable one without cutting the corner
    // of a blocked cell. Zero for blocked cells.
    uint8_t Moves(int cell) const { return _moves[static_cast<size_t>(cell)]; }
    // Cells share a region when a path joins them.
    int Region(int cell) const { return _region[static_cast<size_t>(cell)]; }
    // Whether the straight segment crosses walkable cells only (both side cells when it
    // passes exactly through a corner).
    bool LineOfSight(const Vector2& from, const Vector2& to) const;

private:
    Vector2 ToGrid(const Vector2& point) const;
    void Block(const ObstacleBox& box);
    void FindMoves();
    void LabelRegions();

    Settings _settings;
    Vector2 _origin; // corner of cell 0
    std::vector<uint8_t> _walkable;
    std::vector<uint8_t> _moves;
    std::vector<int> _region;
};
