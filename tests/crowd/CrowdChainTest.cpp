/*
 * Tests the cut-off check on bare positions, without a scene. A MinionsJob takes the positions and
 * has to be executed before its links are asked for; FindAnchor picks the record nearest the
 * leader, and the two searches then mark with 1 each member linked to that anchor, directly or
 * through others. The searches are compared with each other on hand-made and random crowds. CutOff
 * runs the whole path and lists the indices left at 0.
 */
#include "game/crowd/CrowdChain.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <random>
#include <vector>

namespace {

// What the registry's member record offers the cut-off check.
struct Record {
    Vector2 position;
};

std::vector<Record> Records(const std::vector<Vector2>& positions) {
    std::vector<Record> records;
    for (const Vector2& position : positions)
        records.push_back({position});
    return records;
}

constexpr float reach = MinionsJob::LinkDistanceSquared;

struct AnchorCase {
    const char* name;
    std::vector<Vector2> positions;
    Vector2 leader;
    int expected;
};

TEST(CrowdChainTest, AnchorIsTheNearestRecordWithinReach) {
    // The result is an index into the records, or -1 when nobody is in reach. In "nearest wins"
    // the distances are 10, 5 and 6, giving index 1. A later record replaces the choice only when
    // strictly nearer, so among equals the lowest index stays.
    const AnchorCase cases[] = {
        {"no members", {}, {0, 0}, -1},
        {"nobody within 15", {{15.01f, 0}, {0, -20}}, {0, 0}, -1},
        {"exactly 15 is within reach", {{30, 0}, {0, 15}}, {0, 0}, 1},
        {"nearest wins", {{10, 0}, {3, 4}, {-6, 0}}, {0, 0}, 1},
        {"first of equals stays", {{5, 0}, {0, 5}, {-5, 0}}, {0, 0}, 0},
        {"a nearer one later replaces", {{0, 12}, {40, 0}, {0, -11.99f}}, {0, 0}, 2},
        {"measured from the leader", {{100, 100}, {112, 100}}, {110, 101}, 1},
    };
    for (const AnchorCase& c : cases)
        EXPECT_EQ(CrowdChain::FindAnchor(Records(c.positions), &Record::position, c.leader, reach),
                  c.expected)
            << c.name;
}

TEST(CrowdChainTest, AnchorReadsRecordsThroughAnyAccessor) {
    std::vector<std::shared_ptr<Record>> shared;
    for (const Vector2 position : {Vector2{9, 0}, Vector2{2, 2}, Vector2{1, 2}})
        shared.push_back(std::make_shared<Record>(Record{position}));
    // FindAnchor takes a callable as well as a member pointer, so records held through shared_ptr
    // work too. The distances are 9, 2.83 and 2.24, hence index 2.
    const auto position = [](const std::shared_ptr<Record>& record) { return record->position; };
    EXPECT_EQ(CrowdChain::FindAnchor(shared, position, {0, 0}, reach), 2);
}

// Both ways of finding the chain, which must agree.
std::vector<uint8_t> Fill(const std::vector<Vector2>& positions, int anchor) {
    MinionsJob job(positions);
    job.Execute();
    const std::vector<uint8_t> filled = CrowdChain::RecursiveLinkNeighbours(job, anchor);
    EXPECT_EQ(CrowdChain::ChainedTo(job, anchor), filled) << "anchor " << anchor;
    return filled;
}

struct FillCase {
    const char* name;
    std::vector<Vector2> positions;
    int anchor;
    std::vector<uint8_t> expected;
};

TEST(CrowdChainTest, FillReachesExactlyTheMembersChainedToTheAnchor) {
    // Links follow distance and not list order: in "chain in index disorder" the search from index
    // 1 goes through 3 and 0 to 2. In the gap cases 14 to 29.5 is 15.5, too far, while 29.5 to 43
    // is 13.5 and still links. An anchor outside the list is valid input and gives a 0 for each
    // member.
    const FillCase cases[] = {
        {"empty team, no anchor", {}, -1, {}},
        {"line 14 apart", {{0, 0}, {14, 0}, {28, 0}, {42, 0}}, 0, {1, 1, 1, 1}},
        {"from the middle", {{0, 0}, {14, 0}, {28, 0}, {42, 0}}, 2, {1, 1, 1, 1}},
        {"a gap over 15 cuts the rest", {{0, 0}, {14, 0}, {29.5f, 0}, {43, 0}}, 0, {1, 1, 0, 0}},
        {"the far side of a gap", {{0, 0}, {14, 0}, {29.5f, 0}, {43, 0}}, 3, {0, 0, 1, 1}},
        {"isolated anchor", {{0, 0}, {40, 0}, {50, 0}}, 0, {1, 0, 0}},
        {"chain in index disorder", {{28, 0}, {0, 0}, {42, 0}, {14, 0}}, 1, {1, 1, 1, 1}},
        {"no anchor reaches nobody", {{0, 0}, {1, 0}}, -1, {0, 0}},
        {"an index past the team reaches nobody", {{0, 0}, {1, 0}}, 2, {0, 0}},
    };
    for (const FillCase& c : cases)
        EXPECT_EQ(Fill(c.positions, c.anchor), c.expected) << c.name;
}

TEST(CrowdChainTest, FillFollowsAChainAsLongAsTheWholeCrowd) {
    // A zigzag where every member links only to the previous and the next one.
    std::vector<Vector2> chain;
    // Neighbours are 11.2 apart and linked, while members two places apart are 20 away and not.
    // Starting from the last index, the search must cross 1499 links to reach member 0.
    for (int i = 0; i < 1500; ++i)
        chain.push_back({10.0f * static_cast<float>(i), i % 2 == 0 ? 0.0f : 5.0f});
    const std::vector<uint8_t> reached = Fill(chain, 1499);
    EXPECT_EQ(std::vector<uint8_t>(reached.size(), 1), reached);
}

// Crowds broken into many chains: clumps, strings and loners at random, so that labels
// and the fill meet every shape of chain.
std::vector<Vector2> RandomCrowd(uint32_t seed, int count, float spread) {
    // The crowd depends on the seed alone, so the seed printed by a failing comparison is enough
    // to rebuild it with the same standard library.
    std::mt19937 generator(seed);
    std::uniform_real_distribution<float> coordinate(-spread, spread);
    std::vector<Vector2> positions;
    // Braces fix the order of evaluation, so x is drawn before y; as plain function arguments the
    // two draws could swap between compilers.
    for (int i = 0; i < count; ++i)
        positions.push_back({coordinate(generator), coordinate(generator)});
    return positions;
}

TEST(CrowdChainTest, ChainLabelsAgreeWithTheFillOnRandomCrowds) {
    // Spread is half the side of the square, which sets the density. 300 members over a side of
    // 800 have about 2133 square units each and break into many chains; 1500 over a side of 80
    // have about 4 each and crowd together.
    const struct {
        int count;
        float spread;
    } crowds[] = {{1, 10}, {40, 60}, {300, 150}, {300, 400}, {1500, 200}, {1500, 40}};
    for (const auto& crowd : crowds)
        for (uint32_t seed = 1; seed <= 5; ++seed) {
            const std::vector<Vector2> positions = RandomCrowd(seed, crowd.count, crowd.spread);
            MinionsJob job(positions);
            job.Execute();
            // Starts at -1 to include the case without an anchor. For one member count / 7 is 0,
            // and without the max the loop would not advance.
            for (int anchor = -1; anchor <= crowd.count; anchor += std::max(1, crowd.count / 7))
                ASSERT_EQ(CrowdChain::ChainedTo(job, anchor),
                          CrowdChain::RecursiveLinkNeighbours(job, anchor))
                    << crowd.count << " members over " << crowd.spread << ", seed " << seed << ", anchor "
                    << anchor;
        }
}

// One whole check: the graph from the positions taken at scheduling, the anchor from the
// records' positions at completion. Returns the members that are cut off.
std::vector<int> CutOff(const std::vector<Vector2>& scheduled, const std::vector<Vector2>& current,
                        const Vector2& leader) {
    MinionsJob job(scheduled);
    job.Execute();
    // The anchor is an index found in current but used on links built from scheduled, so both
    // lists must hold the same members in the same order.
    const int anchor = CrowdChain::FindAnchor(Records(current), &Record::position, leader, reach);
    const std::vector<uint8_t> reached = CrowdChain::ChainedTo(job, anchor);
    EXPECT_EQ(reached, CrowdChain::RecursiveLinkNeighbours(job, anchor));
    std::vector<int> lost;
    for (size_t i = 0; i < reached.size(); ++i)
        if (!reached[i])
            lost.push_back(static_cast<int>(i));
    return lost;
}

struct CutOffCase {
    const char* name;
    std::vector<Vector2> scheduled;
    std::vector<Vector2> current;
    Vector2 leader;
    std::vector<int> expectedLost;
};

TEST(CrowdChainTest, MembersCutOffFromTheLeaderAreLost) {
    const std::vector<Vector2> line = {{14, 0}, {28, 0}, {42, 0}, {56, 0}};
    const std::vector<Vector2> straggler = {{5, 0}, {-5, 3}, {0, 8}, {40, 20}};
    // In the last case the leader at 3 is 3, 11 and 2 away from the current positions, so member 2
    // is the anchor. It stood at 60 when the links were made, 46 from its nearest neighbour, so it
    // reaches itself alone and 0 and 1 are lost. Using the scheduled positions for both would have
    // lost member 2 instead.
    const CutOffCase cases[] = {
        {"line 14 apart, the first 14 from the leader", line, line, {0, 0}, {}},
        {"a member 15 or more from everyone", straggler, straggler, {0, 0}, {3}},
        {"the leader ran away", line, line, {-16, 0}, {0, 1, 2, 3}},
        {"an empty team loses nobody", {}, {}, {0, 0}, {}},
        // The anchor is chosen where the members stand now, the links where they stood.
        {"anchor from the current positions",
         {{0, 0}, {14, 0}, {60, 0}},
         {{0, 0}, {14, 0}, {5, 0}},
         {3, 0},
         {0, 1}},
    };
    for (const CutOffCase& c : cases)
        EXPECT_EQ(CutOff(c.scheduled, c.current, c.leader), c.expectedLost) << c.name;
}

} // namespace
