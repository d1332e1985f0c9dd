#pragma once
#include "game/crowd/MinionsJob.h"
#include "platform/core/Vector2.h"
#include <cstdint>
#include <functional>
#include <ranges>
#include <vector>

// The main-thread half of the cut-off check: which member holds the chain at the leader
// (the anchor), and which members the chain of links reaches from it. Whoever it does not
// reach is cut off from the crowd.
class CrowdChain {
public:
    // Index of the record nearest to the leader among those within reach, or -1 when none
    // is; of equally near records the first stays. `position` reads a record's position:
    // a pointer to member such as &MinionDatas::position, or a function of a record.
    template <std::ranges::forward_range Records, typename Position>
    static int FindAnchor(const Records& records, Position position, const Vector2& leader,
                          float reachSquared) {
        int anchor = -1;
        float nearest = 0;
        int index = 0;
        for (const auto& record : records) {
            const float distance = MinionsJob::OptimizedDistance(std::invoke(position, record), leader);
            if (distance <= reachSquared && (anchor < 0 || distance < nearest)) {
                anchor = index;
                nearest = distance;
            }
            ++index;
        }
        return anchor;
    }

    // One flag per member of the job's graph: 1 when a chain of links leads from member
    // minionIndex to it (itself included). An index outside the graph, such as -1 for "no
    // anchor", reaches nobody. Reads the job's chain labels: O(n) on the main thread.
    static std::vector<uint8_t> ChainedTo(const MinionsJob& job, int minionIndex);

    // The same flags by a fill over the links, O(n + links): the yardstick for ChainedTo.
    // An explicit stack keeps long chains off the call stack.
    static std::vector<uint8_t> RecursiveLinkNeighbours(const MinionsJob& job, int minionIndex);
};
