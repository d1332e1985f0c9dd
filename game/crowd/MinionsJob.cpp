#include "game/crowd/MinionsJob.h"

#include "platform/core/Console.h"
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

namespace {

// A grid cell of exactly 15 would miss pairs: (-1e-7, 0) and (15, 0) are linked because
// their squared distance rounds to 225, yet they sit two cells apart. A cell of 16 leaves
// room for that rounding, and a power of two makes a coordinate's cell exact.
constexpr float CellSize = 16.0f;
static_assert(MinionsJob::LinkDistanceSquared * 1.001f < CellSize * CellSize);

// Far-out cells are clamped together, which only adds candidates, never loses one.
constexpr float CellLimit = 1 << 30;

int64_t CellOf(float coordinate) {
    return static_cast<int64_t>(std::clamp(std::floor(coordinate / CellSize), -CellLimit, CellLimit));
}

// Rows of cells one after another, so the three cells of a row around a member are
// next to each other in cell order.
int64_t CellKey(int64_t row, int64_t column) {
    return row * (int64_t{1} << 32) + column;
}

int64_t CellKey(const Vector2& position) {
    return CellKey(CellOf(position.y), CellOf(position.x));
}

// A member with an infinite or undefined coordinate is at no distance of anyone.
bool IsFinite(const Vector2& position) {
    return std::isfinite(position.x) && std::isfinite(position.y);
}

// Members with a position, sorted by cell and, within a cell, by index.
std::vector<std::pair<int64_t, int16_t>> MembersByCell(const std::vector<Vector2>& positions, int count) {
    std::vector<std::pair<int64_t, int16_t>> byCell;
    byCell.reserve(count);
    for (int j = 0; j < count; ++j)
        if (IsFinite(positions[j]))
            byCell.emplace_back(CellKey(positions[j]), static_cast<int16_t>(j));
    std::sort(byCell.begin(), byCell.end());
    return byCell;
}

} // namespace

MinionsJob::MinionsJob(std::vector<Vector2> positions) : minionsPosition(std::move(positions)) {
    if (minionsPosition.size() > static_cast<size_t>(MaxMembers))
        Console::Error("cut-off check: a team of " + std::to_string(minionsPosition.size()) +
                       " members is over the limit of " + std::to_string(MaxMembers) +
                       "; the members past it get no links");
}

void MinionsJob::Execute() {
    nbNeighbours.assign(minionsPosition.size(), 0);
    const std::vector<int16_t> unordered = UnorderedLinks();
    SetPositionsFromCounts();
    OrderSlices(unordered);
    LabelChains();
}

std::vector<int16_t> MinionsJob::UnorderedLinks() {
    const std::vector<std::pair<int64_t, int16_t>> byCell = MembersByCell(minionsPosition, LinkedCount());
    std::vector<int64_t> keys;
    std::vector<int16_t> members;
    std::vector<Vector2> positions;
    keys.reserve(byCell.size());
    members.reserve(byCell.size());
    positions.reserve(byCell.size());
    for (const auto& [key, member] : byCell) {
        keys.push_back(key);
        members.push_back(member);
        positions.push_back(minionsPosition[member]);
    }

    // Every candidate is written and the end moves on only for a link: no branch to
    // mispredict in a dense crowd, where a third of the candidates are links.
    std::vector<int16_t> unordered;
    size_t end = 0;
    for (int j = 0; j < LinkedCount(); ++j) {
        const Vector2 position = minionsPosition[j];
        if (!IsFinite(position))
            continue;
        const int64_t row = CellOf(position.y);
        const int64_t column = CellOf(position.x);
        const size_t sliceStart = end;
        for (int64_t r = row - 1; r <= row + 1; ++r) {
            const auto first = std::lower_bound(keys.begin(), keys.end(), CellKey(r, column - 1));
            const auto last = std::upper_bound(first, keys.end(), CellKey(r, column + 1));
            unordered.resize(end + static_cast<size_t>(last - first));
            for (auto i = first - keys.begin(); i < last - keys.begin(); ++i) {
                unordered[end] = members[i];
                end += static_cast<size_t>(members[i] != j) &
                       static_cast<size_t>(OptimizedDistance(position, positions[i]) <= LinkDistanceSquared);
            }
        }
        nbNeighbours[j] = static_cast<int32_t>(end - sliceStart);
    }
    unordered.resize(end);
    return unordered;
}

// Links go both ways, so handing each member j to the slices of its neighbours, j in
// increasing order, fills every slice in increasing order without sorting.
void MinionsJob::OrderSlices(const std::vector<int16_t>& unordered) {
    neighbours.resize(unordered.size());
    std::vector<int32_t> cursor = neighboursPosition;
    for (int j = 0; j < LinkedCount(); ++j)
        for (int32_t e = neighboursPosition[j]; e < neighboursPosition[j] + nbNeighbours[j]; ++e)
            neighbours[cursor[unordered[e]]++] = static_cast<int16_t>(j);
}

void MinionsJob::ExecuteReference() {
    const int count = LinkedCount();
    nbNeighbours.assign(minionsPosition.size(), 0);
    neighbours.clear();
    for (int j = 0; j < count; ++j) {
        const size_t sliceStart = neighbours.size();
        for (int k = 0; k < count; ++k)
            if (k != j && OptimizedDistance(minionsPosition[j], minionsPosition[k]) <= LinkDistanceSquared)
                neighbours.push_back(static_cast<int16_t>(k));
        nbNeighbours[j] = static_cast<int32_t>(neighbours.size() - sliceStart);
    }
    SetPositionsFromCounts();
    LabelChains();
}

// Each unlabelled member, in index order, starts a walk over everyone chained to it:
// one visit per member and per link. Marked when pushed, so a member is on the stack at
// most once.
void MinionsJob::LabelChains() {
    const int count = static_cast<int>(nbNeighbours.size());
    chainLabel.assign(nbNeighbours.size(), -1);
    std::vector<int32_t> stack;
    for (int32_t start = 0; start < count; ++start) {
        if (chainLabel[start] >= 0)
            continue;
        chainLabel[start] = start;
        stack.push_back(start);
        while (!stack.empty()) {
            const int32_t member = stack.back();
            stack.pop_back();
            const int32_t first = neighboursPosition[member];
            for (int32_t e = first; e < first + nbNeighbours[member]; ++e) {
                const int32_t neighbour = neighbours[e];
                if (chainLabel[neighbour] < 0) {
                    chainLabel[neighbour] = start;
                    stack.push_back(neighbour);
                }
            }
        }
    }
}

int MinionsJob::LinkedCount() const {
    return static_cast<int>(std::min(minionsPosition.size(), static_cast<size_t>(MaxMembers)));
}

// At most 32 767 × 32 766 links, which fits a 32-bit offset.
void MinionsJob::SetPositionsFromCounts() {
    neighboursPosition.assign(nbNeighbours.size(), 0);
    int32_t start = 0;
    for (size_t j = 0; j < nbNeighbours.size(); ++j) {
        neighboursPosition[j] = start;
        start += nbNeighbours[j];
    }
}
