#pragma once
#include "platform/core/Vector2.h"
#include <cstdint>
#include <vector>

// One team's neighbour graph for the cut-off check, built on a worker thread. The main
// thread moves the positions in, hands the job to the pool and reads the graph only once
// the job is complete. The graph is compressed: member j's neighbours are the
// nbNeighbours[j] entries from neighbours[neighboursPosition[j]] on, in increasing index
// order. `neighbours` holds exactly one entry per link, so memory follows the links.
// The job also labels the chains, so the main thread's share of a check stays O(n).
struct MinionsJob {
    // Two members are linked when they stand 15 units apart or closer.
    static constexpr float LinkDistanceSquared = 225.0f;
    // Member indexes are stored in 16 bits: members from this index on get no links.
    static constexpr int MaxMembers = 32767;

    // Positions in team-list order. A team over MaxMembers is reported on the console.
    explicit MinionsJob(std::vector<Vector2> positions);

    // Builds the graph with a uniform grid (only members of neighbouring cells are
    // tested), then labels its chains.
    void Execute();
    // Builds the same graph by testing every pair: the yardstick for Execute.
    void ExecuteReference();

    // Squared distance, computed the same way for both orders of a and b.
    static float OptimizedDistance(const Vector2& a, const Vector2& b) {
        const float dx = a.x - b.x;
        const float dy = a.y - b.y;
        return dx * dx + dy * dy;
    }

    std::vector<Vector2> minionsPosition;
    std::vector<int32_t> nbNeighbours;
    std::vector<int16_t> neighbours;
    std::vector<int32_t> neighboursPosition;
    // chainLabel[j]: the smallest index among the members chained to member j (itself
    // included), so two members are chained exactly when their labels are equal.
    std::vector<int32_t> chainLabel;

private:
    int LinkedCount() const;
    // Each member's neighbours, member after member, in cell order within a slice.
    std::vector<int16_t> UnorderedLinks();
    void SetPositionsFromCounts();
    void OrderSlices(const std::vector<int16_t>& unordered);
    void LabelChains();
};
