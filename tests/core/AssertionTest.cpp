/*
 * Checks how broken assertions are reported and what the caller gets back. THRONGS_ASSERT yields
 * its condition, so a caller can branch to a fallback; it ends the process when
 * THRONGS_ASSERTS_FATAL is set and otherwise writes to Console. The fixture redirects Console into
 * a vector that the tests read.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Assertion.h"
#include "platform/core/Console.h"

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

namespace {
// A caller with a safe way out: a negative value reads as zero.
int Checked(int value) {
    if (!THRONGS_ASSERT(value >= 0, "negative value " + std::to_string(value)))
        return 0;
    return value;
}

class AssertionTest : public ::testing::Test {
protected:
    AssertionTest() {
        Console::SetSink([this](Console::Level, std::string_view line) { lines.emplace_back(line); });
    }
    // The sink holds a pointer to this fixture, so it must be replaced before the vector it writes
    // to is gone.
    ~AssertionTest() override { Console::SetSink({}); }

    std::vector<std::string> lines;
};
using AssertionDeathTest = AssertionTest;

TEST_F(AssertionTest, AHeldConditionPassesWithoutAWord) {
    EXPECT_EQ(Checked(3), 3);
    EXPECT_THAT(lines, IsEmpty());
}

#if THRONGS_ASSERTS_FATAL
TEST_F(AssertionDeathTest, ABrokenInvariantStopsWithItsPlaceAndMessage) {
    // This style runs the death test in a freshly started process, which avoids forking with other
    // threads alive.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(Checked(-2), "AssertionTest.cpp:[0-9]+: negative value -2");
}
#else
TEST_F(AssertionTest, ABrokenInvariantIsReportedOncePerPlaceAndTakesTheSafeWay) {
    EXPECT_EQ(Checked(-2), 0);
    // The second failure still returns 0 but adds no line, so the single report keeps the first
    // value, -2.
    EXPECT_EQ(Checked(-5), 0);
    EXPECT_THAT(lines, ElementsAre(HasSubstr("AssertionTest.cpp:")));
    EXPECT_THAT(lines.front(), HasSubstr("negative value -2"));
}
#endif

TEST_F(AssertionDeathTest, RequireStopsInEveryBuild) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(THRONGS_REQUIRE(lines.size() > 3, "no way out"), "AssertionTest.cpp:[0-9]+: no way out");
}

} // namespace
