/*
 * Sets or clears one environment variable, applies the access code override to settings that start
 * as "FromFile1", and compares the code that comes out with the expected one. A console sink
 * gathers the printed lines: a refused value must leave the code alone and print one line, an
 * accepted or unset one prints none.
 */
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "game/content/DevtoolsSettingsLoader.h"
#include "platform/core/Console.h"

namespace {
// The access code from the environment, with every console line kept.
class AccessCodeOverrideTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The sink captures this fixture, so TearDown has to reset it before the fixture is
        // destroyed.
        Console::SetSink([this](Console::Level, std::string_view line) { lines.emplace_back(line); });
    }
    void TearDown() override {
        unsetenv("THRONGS_ACCESS_CODE");
        Console::SetSink(nullptr);
    }

    std::string Applied(const char* value) {
        if (value)
            setenv("THRONGS_ACCESS_CODE", value, 1);
        else
            unsetenv("THRONGS_ACCESS_CODE");
        DevtoolsSettings settings{"FromFile1"};
        ApplyAccessCodeOverride(settings);
        return settings.accessCode;
    }

    std::vector<std::string> lines;
};

TEST_F(AccessCodeOverrideTest, TheEnvironmentReplacesTheFilesCodeWhenTheNameFieldCouldTakeIt) {
    const struct {
        const char* value;
        std::string code;
        bool refused;
    } cases[] = {
        {nullptr, "FromFile1", false},
        {"Other42", "Other42", false},
        {"", "FromFile1", true},
        {"tab\tcode", "FromFile1", true},
        {"AVeryLongAccessCodeIndeedThatNoNameFieldTakes", "FromFile1", true},
    };
    for (const auto& c : cases) {
        // Without this the refusal lines of earlier rows would add to this row's count.
        lines.clear();
        EXPECT_EQ(Applied(c.value), c.code) << (c.value ? c.value : "(unset)");
        EXPECT_EQ(lines.size(), c.refused ? 1u : 0u) << (c.value ? c.value : "(unset)");
        for (const std::string& line : lines) {
            // An empty value is skipped because searching for "" matches at position 0 of every
            // line.
            if (c.value && *c.value) {
                EXPECT_EQ(line.find(c.value), std::string::npos) << "the refusal shows no code: " << line;
            }
        }
    }
}
} // namespace
