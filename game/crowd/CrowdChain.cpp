/*
 * Answers which members hang together with a given one, as a flag per member. ChainedTo compares
 * labels already in the job, while RecursiveLinkNeighbours walks the links themselves; neither
 * changes the job.
 */
#include "game/crowd/CrowdChain.h"

std::vector<uint8_t> CrowdChain::ChainedTo(const MinionsJob& job, int minionIndex) {
    const int count = static_cast<int>(job.chainLabel.size());
    std::vector<uint8_t> reached(count, 0);
    if (minionIndex < 0 || minionIndex >= count)
        return reached;
    // Members of one chain carry the same label: with labels {0, 0, 2, 0}, index 3 gives {1, 1, 0,
    // 1}.
    const int32_t label = job.chainLabel[minionIndex];
    for (int j = 0; j < count; ++j)
        reached[j] = job.chainLabel[j] == label ? 1 : 0;
    return reached;
}

std::vector<uint8_t> CrowdChain::RecursiveLinkNeighbours(const MinionsJob& job, int minionIndex) {
    const int count = static_cast<int>(job.nbNeighbours.size());
    std::vector<uint8_t> reached(count, 0);
    if (minionIndex < 0 || minionIndex >= count)
        return reached;

    // Marked when pushed, so a member is on the stack at most once.
    std::vector<int> stack{minionIndex};
    reached[minionIndex] = 1;
    while (!stack.empty()) {
        const int member = stack.back();
        stack.pop_back();
        // A member's neighbours are one run in a shared array: position 4 with a count of 3 reads
        // entries 4, 5 and 6, and a count of 0 reads none.
        const int32_t first = job.neighboursPosition[member];
        for (int32_t e = first; e < first + job.nbNeighbours[member]; ++e) {
            const int neighbour = job.neighbours[e];
            if (!reached[neighbour]) {
                reached[neighbour] = 1;
                stack.push_back(neighbour);
            }
        }
    }
    return reached;
}
