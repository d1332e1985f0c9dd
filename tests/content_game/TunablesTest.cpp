/*
 * Checks the table of named tuning values and the two ways to set one: Tunables::Set on a plain
 * TuningParameters, which returns the reason for a refusal, and Tuning::Set, which returns a bool
 * and writes the reason to the console.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "game/content/Tunables.h"
#include "game/content/Tuning.h"
#include "platform/core/Console.h"

using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {
TEST(TunablesTest, EachNameIsOneFieldWhoseDefaultIsItsInitialValue) {
    std::set<std::string_view> names;
    for (const Tunable& tunable : Tunables::All()) {
        EXPECT_TRUE(names.insert(tunable.name).second) << tunable.name;
        // Compares addresses, so Find must hand back the very entry that All lists, not a copy.
        EXPECT_EQ(Tunables::Find(tunable.name), &tunable);
        // The alternatives of the value and of the field must stay in the same order, since their
        // indices are compared to tell that the kinds agree.
        EXPECT_EQ(tunable.Default().index(), tunable.field.index()) << tunable.name;
    }
    EXPECT_EQ(std::get<int>(Tunables::Find("GameTimerDuration")->Default()), 90);
    EXPECT_EQ(std::get<bool>(Tunables::Find("EnableFeedbacks")->Default()), true);
    EXPECT_EQ(Tunables::Find("_hideUI"), nullptr);
}

TEST(TunablesTest, ASettingThatDoesNotFitChangesNothingAndSaysWhy) {
    // Both ends of a range are allowed. Kinds are not converted: 4.0f is refused for a whole
    // number and 1 for a switch. Names are case-sensitive.
    const struct {
        const char* name;
        TunableValue value;
        const char* refusal; // null: it fits
    } cases[] = {
        {"TeamCount", 4, nullptr},
        {"TeamCount", 1, nullptr},
        {"TeamCount", 10, nullptr},
        {"TeamCount", 0, "TeamCount: 0 is not from 1 to 10"},
        {"TeamCount", 11, "TeamCount: 11 is not from 1 to 10"},
        {"TeamCount", 4.0f, "TeamCount: expects a whole number, not a number"},
        {"FOVMin", 40.0f, nullptr},
        {"FOVMin", 0.0f, "FOVMin: 0 is not from 1 to 179"},
        {"HideUI", true, nullptr},
        {"HideUI", 1, "HideUI: expects a switch, not a whole number"},
        {"ProgressiveIANCurve", AnimationCurve{}, nullptr},
        {"Teamcount", 4, "no tunable \"Teamcount\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Fresh values for each case, so the defaults checked after a refusal (10, 35 and false)
        // cannot come from an earlier one.
        TuningParameters values;
        const std::optional<std::string> refused = Tunables::Set(values, c.name, c.value);
        if (!c.refusal) {
            EXPECT_EQ(refused, std::nullopt);
            EXPECT_EQ(Tunables::Find(c.name)->Read(values).index(), c.value.index());
            continue;
        }
        EXPECT_EQ(refused, std::string(c.refusal));
        EXPECT_EQ(values.TeamCount, 10);
        EXPECT_EQ(values.FOVMin, 35);
        EXPECT_FALSE(values.HideUI);
    }
}

TEST(TunablesTest, TheLiveTuningReportsARefusalOnce) {
    Tuning tuning;
    std::vector<std::string> lines;
    Console::SetSink([&lines](Console::Level, std::string_view line) { lines.emplace_back(line); });
    EXPECT_TRUE(tuning.Set("GameTimerDuration", 5));
    EXPECT_FALSE(tuning.Set("GameTimerDuration", 0));
    // The sink holds a reference to the local list, so it must be replaced before the test
    // returns.
    Console::SetSink({});
    // The refused 0 leaves the earlier 5 in place.
    EXPECT_EQ(tuning.GameTimerDuration, 5);
    EXPECT_THAT(lines, ElementsAre(HasSubstr("GameTimerDuration: 0 is not from 1 to 3600")));
}
} // namespace
