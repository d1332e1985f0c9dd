/*
 * Checks the job that links members at most 15 apart and labels the chains these links form. Links
 * are stored flat: a count and a start per member mark its slice of one shared array of indices.
 * Hand-written layouts pin down the expected links, and random layouts compare the grid of Execute
 * with the pair test of ExecuteReference, array for array. The last tests send the job through the
 * job system, on workers and inline, and read its results only after completion.
 */
#include "game/crowd/MinionsJob.h"

#include "platform/core/Console.h"
#include "platform/jobs/JobSystem.h"
#include <cctype>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <ostream>
#include <random>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

namespace {

using Lists = std::vector<std::vector<int>>;

// The graph as one list per member, checking on the way that the slices lie end to end
// and that the array holds one entry per link and no more.
Lists NeighbourLists(const MinionsJob& job) {
    const size_t count = job.minionsPosition.size();
    EXPECT_EQ(job.nbNeighbours.size(), count);
    EXPECT_EQ(job.neighboursPosition.size(), count);
    Lists lists(count);
    // Running sum of the counts: with counts 1, 2 and 1 the slices have to start at 0, 1 and 3,
    // and the array has to hold 4 entries. A gap, an overlap or spare room at the end breaks one
    // of the checks.
    int32_t expectedStart = 0;
    for (size_t j = 0; j < count; ++j) {
        EXPECT_EQ(job.neighboursPosition[j], expectedStart) << "member " << j;
        for (int32_t e = 0; e < job.nbNeighbours[j]; ++e)
            lists[j].push_back(job.neighbours[job.neighboursPosition[j] + e]);
        expectedStart += job.nbNeighbours[j];
    }
    EXPECT_EQ(job.neighbours.size(), static_cast<size_t>(expectedStart));
    return lists;
}

constexpr float nan = std::numeric_limits<float>::quiet_NaN();
constexpr float inf = std::numeric_limits<float>::infinity();

// `expected` holds one list per position. Lists are compared element by element, so the job has to
// deliver neighbours in ascending index order, not just the right set.
struct LayoutCase {
    const char* name;
    std::vector<Vector2> positions;
    Lists expected;
};

// The limit is inclusive: offsets of 9 and 12 give 81 + 144 = 225, exactly 15 squared, and still
// link. Two members at the same infinity do not link, because inf - inf is not a number, while two
// at the same huge point do, because their difference is 0.
const LayoutCase layoutCases[] = {
    {"empty team", {}, {}},
    {"single member", {{3, 3}}, {{}}},
    {"line 14 apart", {{0, 0}, {14, 0}, {28, 0}, {42, 0}}, {{1}, {0, 2}, {1, 3}, {2}}},
    {"15.01 apart is no link", {{0, 0}, {15.01f, 0}}, {{}, {}}},
    {"exactly 15 apart is a link", {{0, 0}, {15, 0}}, {{1}, {0}}},
    {"exactly 15 on a diagonal", {{0, 0}, {9, 12}}, {{1}, {0}}},
    {"duplicates at one point", {{5, 5}, {5, 5}, {5, 5}}, {{1, 2}, {0, 2}, {0, 1}}},
    // The squared distance rounds to exactly 225, though the true distance is a little over.
    {"rounded to 15 across two cells", {{-1e-7f, 0}, {15, 0}}, {{1}, {0}}},
    {"four cells around a corner",
     {{15, 15}, {17, 17}, {15, 17}, {17, 15}},
     {{1, 2, 3}, {0, 2, 3}, {0, 1, 3}, {0, 1, 2}}},
    {"negative coordinates, lists in index order",
     {{-40, -40}, {-30, -31}, {-52, -45}, {-300, 7}, {-41, -41}},
     {{1, 2, 4}, {0, 4}, {0, 4}, {}, {0, 1, 2}}},
    {"infinite, undefined and huge coordinates",
     {{0, 0}, {nan, 0}, {inf, 0}, {inf, 0}, {1, -inf}, {3e38f, 3e38f}, {3e38f, 3e38f}, {-3e38f, 0}, {1, 1}},
     {{8}, {}, {}, {}, {}, {6}, {5}, {}, {0}}},
};

// GoogleTest finds this overload through the argument's type and prints the case by name when it
// fails.
void PrintTo(const LayoutCase& layout, std::ostream* out) {
    *out << layout.name;
}

class MinionsJobLayoutTest : public testing::TestWithParam<LayoutCase> {};

// Each method is held against the written lists on its own, so a mistake shared by both cannot
// pass, as it could if they were only compared with each other.
TEST_P(MinionsJobLayoutTest, GridAndPairTestGiveTheExpectedLinks) {
    MinionsJob grid(GetParam().positions);
    grid.Execute();
    EXPECT_EQ(NeighbourLists(grid), GetParam().expected);

    MinionsJob reference(GetParam().positions);
    reference.ExecuteReference();
    EXPECT_EQ(NeighbourLists(reference), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Layouts, MinionsJobLayoutTest, testing::ValuesIn(layoutCases),
                         [](const testing::TestParamInfo<LayoutCase>& info) {
                             // GoogleTest allows only letters, digits and underscores here, so
                             // "15.01 apart is no link" becomes "15_01_apart_is_no_link". The cast
                             // matters because isalnum is undefined for negative char values.
                             std::string name;
                             for (const char c : std::string(info.param.name))
                                 name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return name;
                         });

// The values serve as indices into spreadNames, so both have to keep the same order.
enum class Spread { Street, OneCell, CellBorders, CrowdDisc };
const char* const spreadNames[] = {"Street", "OneCell", "CellBorders", "CrowdDisc"};

void PrintTo(Spread spread, std::ostream* out) {
    *out << spreadNames[static_cast<int>(spread)];
}

// The seed fixes the layout, so a failing case can be repeated with the same standard library.
// Another library may turn the same generator output into different floats, as the distributions
// are not specified exactly.
std::vector<Vector2> RandomLayout(Spread spread, int count, uint32_t seed) {
    std::mt19937 generator(seed);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    std::uniform_int_distribution<int> step(-6, 6);
    const float offsets[] = {0, 1e-7f, -1e-7f, 0.5f, -0.5f, 1.0f};
    // Yields a coordinate on or just beside a multiple of 15 or 16, where rounding decides the
    // outcome. For example, step 2 with 15 gives 30, the offset -0.5 makes it 29.5, and the last
    // step may shift that to the next float up or down.
    const auto border = [&] {
        const float line = static_cast<float>(step(generator)) * (unit(generator) < 0.5f ? 15.0f : 16.0f);
        const float near = line + offsets[generator() % std::size(offsets)];
        // The cast comes before the subtraction, so a remainder of 0 becomes -1 instead of
        // wrapping around as an unsigned number.
        const int ulps = static_cast<int>(generator() % 3) - 1;
        // The product is only a direction, minus or plus infinity. Zero has to be caught first,
        // because 0 * inf is not a number.
        return ulps == 0 ? near : std::nextafter(near, ulps * inf);
    };
    std::vector<Vector2> positions;
    for (int i = 0; i < count; ++i) {
        switch (spread) {
        case Spread::Street:
            // Braces evaluate from left to right, so x is drawn before y on every compiler; the
            // layout would not be repeatable if that order were open.
            positions.push_back({-400 + 800 * unit(generator), -8 + 16 * unit(generator)});
            break;
        case Spread::OneCell:
            // Both coordinates lie between 1 and 15, so two members can be up to about 19.8 apart
            // on the diagonal, and a shared cell does not by itself make a link.
            positions.push_back({1 + 14 * unit(generator), 1 + 14 * unit(generator)});
            break;
        case Spread::CellBorders:
            positions.push_back({border(), border()});
            break;
        case Spread::CrowdDisc: {
            // The square root spreads members evenly over the disc. Without it half of them would
            // fall within radius 12.5, which is only a quarter of the area.
            const float radius = 25 * std::sqrt(unit(generator));
            const float angle = 6.2831853f * unit(generator);
            positions.push_back({-37 + radius * std::cos(angle), -11 + radius * std::sin(angle)});
            break;
        }
        }
    }
    return positions;
}

class MinionsJobRandomTest : public testing::TestWithParam<std::tuple<Spread, int>> {};

TEST_P(MinionsJobRandomTest, GridMatchesThePairTestExactly) {
    const auto [spread, count] = GetParam();
    const std::vector<Vector2> positions = RandomLayout(spread, count, 7u + static_cast<uint32_t>(count));
    MinionsJob grid(positions);
    grid.Execute();
    MinionsJob reference(positions);
    reference.ExecuteReference();

    EXPECT_EQ(grid.nbNeighbours, reference.nbNeighbours);
    EXPECT_EQ(grid.neighboursPosition, reference.neighboursPosition);
    EXPECT_EQ(grid.neighbours, reference.neighbours);
    EXPECT_EQ(grid.chainLabel, reference.chainLabel);
    // The links are indices into the positions, so the job must leave their order and values as
    // they were.
    EXPECT_EQ(grid.minionsPosition, positions);
}

INSTANTIATE_TEST_SUITE_P(Layouts, MinionsJobRandomTest,
                         testing::Combine(testing::Values(Spread::Street, Spread::OneCell,
                                                          Spread::CellBorders, Spread::CrowdDisc),
                                          testing::Values(0, 1, 2, 500, 1500)),
                         [](const testing::TestParamInfo<std::tuple<Spread, int>>& info) {
                             return std::string(spreadNames[static_cast<int>(std::get<0>(info.param))]) +
                                    "_" + std::to_string(std::get<1>(info.param));
                         });

struct LabelCase {
    const char* name;
    std::vector<Vector2> positions;
    std::vector<int32_t> expected;
};

TEST(MinionsJobTest, ChainsAreLabelledByTheirSmallestIndex) {
    const LabelCase cases[] = {
        {"empty team", {}, {}},
        {"loners", {{0, 0}, {20, 0}, {40, 0}}, {0, 1, 2}},
        {"a gap over 15 splits the line", {{0, 0}, {14, 0}, {29.5f, 0}, {43, 0}}, {0, 0, 2, 2}},
        {"chain in index disorder", {{28, 0}, {0, 0}, {42, 0}, {14, 0}}, {0, 0, 0, 0}},
        {"interleaved chains", {{0, 0}, {100, 0}, {10, 0}, {110, 0}, {20, 0}}, {0, 1, 0, 1, 0}},
        {"a member without a position is alone", {{0, 0}, {nan, 0}, {1, 0}}, {0, 1, 0}},
    };
    for (const LabelCase& c : cases) {
        MinionsJob job(c.positions);
        job.Execute();
        EXPECT_EQ(job.chainLabel, c.expected) << c.name;
    }
}

TEST(MinionsJobTest, MembersPastTheIndexLimitGetNoLinksAndAreReported) {
    std::vector<std::string> errors;
    Console::SetSink([&errors](Console::Level level, std::string_view line) {
        if (level == Console::Level::Error)
            errors.emplace_back(line);
    });
    constexpr int count = MinionsJob::MaxMembers + 3;
    std::vector<Vector2> line;
    // Rows of 1000 members, 10 apart within a row and 40 between rows. Only direct neighbours in a
    // row link, since the next but one is already 20 away.
    for (int i = 0; i < count; ++i)
        line.push_back({10.0f * static_cast<float>(i % 1000), 40.0f * static_cast<float>(i / 1000)});
    MinionsJob job(std::move(line));
    // The sink comes off right after construction, so the single error has to come from the
    // constructor and not from Execute.
    Console::SetSink({});
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("32767"), std::string::npos) << errors[0];

    job.Execute();
    const Lists lists = NeighbourLists(job);
    // Only the member before it is listed, as the one after it is past the limit.
    EXPECT_EQ(lists[MinionsJob::MaxMembers - 1], (std::vector<int>{MinionsJob::MaxMembers - 2}));
    for (int j = MinionsJob::MaxMembers; j < count; ++j) {
        EXPECT_TRUE(lists[j].empty()) << "member " << j;
        EXPECT_EQ(job.chainLabel[j], j) << "member " << j;
    }
}

// The registry keeps one pointer to the job, the scheduled work the other; the registry
// reads only once the handle says the job is done.
class MinionsJobSchedulingTest : public testing::TestWithParam<bool> {
protected:
    void SetUp() override { JobSystem::SetInline(GetParam()); }
    // Inline mode is global to the job system, so it is put back for the tests that follow.
    void TearDown() override {
        JobSystem::SetInline(false);
        JobSystem::Shutdown();
    }
};

TEST_P(MinionsJobSchedulingTest, ResultsAreReadAfterCompletion) {
    auto job = std::make_shared<MinionsJob>(RandomLayout(Spread::CrowdDisc, 1500, 3));
    // Taken before the other pointer is moved into the work, so the results stay reachable from
    // here, read-only.
    const std::shared_ptr<const MinionsJob> results = job;
    const JobHandle handle = JobSystem::Schedule([job = std::move(job)] { job->Execute(); });
    EXPECT_EQ(job, nullptr);

    // The main thread polls frame after frame without blocking.
    while (!handle.IsCompleted())
        std::this_thread::yield();
    handle.Complete();

    MinionsJob reference(results->minionsPosition);
    reference.ExecuteReference();
    EXPECT_EQ(results->nbNeighbours, reference.nbNeighbours);
    EXPECT_EQ(results->neighboursPosition, reference.neighboursPosition);
    EXPECT_EQ(results->neighbours, reference.neighbours);
}

TEST_P(MinionsJobSchedulingTest, ArraysGoOnceCompletedAndReleased) {
    auto job = std::make_shared<MinionsJob>(RandomLayout(Spread::OneCell, 1500, 5));
    const std::weak_ptr<MinionsJob> watch = job;
    // The pointer is copied this time, giving the job two owners: the work and this test. After
    // the reset below, the weak pointer can only have expired if the job system has dropped its
    // copy too, even though `handle` is still in scope.
    const JobHandle handle = JobSystem::Schedule([job] { job->Execute(); });

    // As the registry does when destroyed with a job in flight: complete, then release.
    handle.Complete();
    job.reset();
    EXPECT_TRUE(watch.expired());
}

INSTANTIATE_TEST_SUITE_P(Modes, MinionsJobSchedulingTest, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? "Inline" : "Workers";
                         });

} // namespace
