/*
 * Runs Format with numbered placeholders, digit patterns and mixed argument types, and ToString on
 * plain numbers. A placeholder picks its argument by index, and an optional pattern after the
 * colon sets the digits shown. Numbers are rounded on their shortest decimal form, not on their
 * exact binary value. A placeholder that cannot be used is copied through unchanged, so bad
 * patterns end up visible in the text.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "platform/core/Format.h"

namespace {

struct FloatCase {
    const char* pattern;
    double value;
    const char* expected;
};

TEST(FormatTest, DigitPatternsRoundAtTheLastShownDigit) {
    // A 0 forces a digit and a # shows one only where it matters. So 0.25 under #.# rounds to 0.3
    // and loses its leading zero, and 0 under a lone # gives an empty text. Digits before the
    // point are a minimum, never a limit: 123.6 under 00 gives 124.
    const FloatCase cases[] = {
        {"{0:0.} fps", 29.7, "30 fps"},
        {"{0:0.} fps", 30.2, "30 fps"},
        {"{0:0.} fps", 0.5, "1 fps"}, // half away from zero
        {"{0:0.} fps", 2.5, "3 fps"},
        {"{0:0.} fps", -2.5, "-3 fps"},
        {"{0:0.} fps", -0.2, "0 fps"}, // no "-0"
        {"TPS {0:0.0})", 3.14159, "TPS 3.1)"},
        {"TPS {0:0.0})", 0, "TPS 0.0)"},
        {"TPS {0:0.0})", 9.96, "TPS 10.0)"},
        {"{0:0.00}", 1.005, "1.01"}, // its shortest form is 1.005
        {"{0:0.00}", 12, "12.00"},
        {"{0:0.00}", 0.001, "0.00"},
        {"{0:00}", 7.4, "07"},
        {"{0:00}", 123.6, "124"},
        {"{0:0}", 1e12, "1000000000000"},
        {"{0:0.##}", 2.5, "2.5"},
        {"{0:0.##}", 2.0, "2"},
        {"{0:0.##}", 2.345, "2.35"},
        {"{0:0.##}", 0.004, "0"},
        {"{0:#}", 0, ""},
        {"{0:#}", 42.5, "43"},
        {"{0:#.#}", 0.25, ".3"},
        {"{0:0.0}", 1e-20, "0.0"},
    };
    for (const FloatCase& c : cases) {
        EXPECT_EQ(Format(c.pattern, c.value), c.expected) << c.pattern << " with " << c.value;
    }
}

TEST(FormatTest, FloatsRoundOnTheirOwnShortestForm) {
    // 0.35f is 0.3499999940... exactly but reads "0.35", as it was written.
    EXPECT_EQ(Format("{0:0.0}", 0.35f), "0.4");
    EXPECT_EQ(Format("{0:0.}", 59.5f), "60");
    // Widening 0.1f to double first would print the extra digits of 0.100000001..., so a float
    // must be turned into text as a float.
    EXPECT_EQ(Format("{0}", 0.1f), "0.1");
    EXPECT_EQ(Format("{0}", 0.1), "0.1");
    EXPECT_EQ(Format("{0}", 2.5f), "2.5");
}

TEST(FormatTest, IntegersAndStrings) {
    EXPECT_EQ(Format("{0:00}:{1:00}", 1, 5), "01:05");
    EXPECT_EQ(Format("{0:00}:{1:00}", 2, 59), "02:59");
    // The minus sign does not count towards the two digits.
    EXPECT_EQ(Format("{0:00}", -5), "-05");
    EXPECT_EQ(Format("{0:00}", 123), "123");
    EXPECT_EQ(Format("x{0}  {1}", 11, "Alice"), "x11  Alice");
    EXPECT_EQ(Format("{0} / {1}", 40, 250), "40 / 250");
    EXPECT_EQ(Format("{0}_v", std::string("Crowd100")), "Crowd100_v");
    EXPECT_EQ(Format("{0}{1}", "Crowd", 100L), "Crowd100");
    EXPECT_EQ(Format("{1}{0}{1}", 1, 2), "212");
    // A digit pattern has no effect on text.
    EXPECT_EQ(Format("{0:00}", "text"), "text");
    // The smallest long long has no positive counterpart, so negating it to print its digits would
    // overflow. The plain and the patterned form are both tried.
    EXPECT_EQ(Format("{0}", std::numeric_limits<long long>::min()), "-9223372036854775808");
    EXPECT_EQ(Format("{0:0}", std::numeric_limits<long long>::min()), "-9223372036854775808");
    EXPECT_EQ(Format("no placeholders"), "no placeholders");
}

TEST(FormatTest, BracesEscapeByDoubling) {
    // Read from the left, the first two braces give one brace, {0} gives 3, and the last pair
    // closes it. In the next line the doubled braces leave a bare 0, so the argument is not used.
    EXPECT_EQ(Format("{{{0}}}", 3), "{3}");
    EXPECT_EQ(Format("{{0}}", 3), "{0}");
    EXPECT_EQ(Format("a }} b {{", 3), "a } b {");
}

TEST(FormatTest, WhatCannotBeFormattedStaysAsWritten) {
    // Only argument 0 exists here, with the value 7. A bad placeholder does not stop the rest: {1}
    // stays and {0} after it is still filled in. The very long index must not wrap round to a
    // valid one.
    const std::pair<const char*, const char*> cases[] = {
        {"{1} and {0}", "{1} and 7"}, // missing argument
        {"{0", "{0"},
        {"tail {", "tail {"},
        {"lone } brace", "lone } brace"},
        {"{}", "{}"},
        {"{x}", "{x}"},
        {"{-1}", "{-1}"},
        {"{ 0}", "{ 0}"},
        {"{0,5}", "{0,5}"},
        {"{0:N0}", "{0:N0}"},
        {"{0:0.0.0}", "{0:0.0.0}"},
        {"{99999999999999999999}", "{99999999999999999999}"},
    };
    for (const auto& [pattern, expected] : cases) {
        EXPECT_EQ(Format(pattern, 7), expected) << pattern;
    }
    EXPECT_EQ(Format("{0}"), "{0}");
}

TEST(FormatTest, NonFiniteNumbersHaveNames) {
    // The pattern's digits are dropped for infinity, but the text around the placeholder stays.
    EXPECT_EQ(Format("{0:0.} fps", std::numeric_limits<float>::infinity()), "Infinity fps");
    EXPECT_EQ(Format("{0}", -std::numeric_limits<double>::infinity()), "-Infinity");
    EXPECT_EQ(Format("{0:0.0}", std::numeric_limits<float>::quiet_NaN()), "NaN");
}

struct ShortestCase {
    float value;
    const char* expected;
};

TEST(FormatTest, ToStringGivesTheShortestRoundTripForm) {
    // One third needs eight digits before it reads back as the same float, while 0.1f needs one.
    // Very small values switch to exponent form.
    const ShortestCase cases[] = {
        {0.1f, "0.1"}, {1e-7f, "1e-07"},       {100.0f, "100"},
        {0, "0"},      {-2.5f, "-2.5"},        {1.0f / 3, "0.33333334"},
        {35, "35"},    {16777216, "16777216"}, {std::numeric_limits<float>::infinity(), "Infinity"}};
    for (const ShortestCase& c : cases) {
        EXPECT_EQ(ToString(c.value), c.expected) << c.expected;
    }
    EXPECT_EQ(ToString(-42), "-42");
    EXPECT_EQ(ToString(0), "0");
}

} // namespace
