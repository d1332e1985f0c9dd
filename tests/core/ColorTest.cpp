/*
 * Covers colour arithmetic and the conversion between float channels and hex text. Parsing divides
 * each byte by 255 and writing multiplies, clamps and rounds, so a byte must survive the trip both
 * ways. Comparisons are exact.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Color.h"
#include "platform/core/ColorUtility.h"

namespace {

TEST(ColorTest, ThreeChannelConstructorIsOpaque) {
    EXPECT_EQ(Color(0.1f, 0.2f, 0.3f).a, 1);
    EXPECT_EQ(Color(0.1f, 0.2f, 0.3f, 0.4f).a, 0.4f);
    EXPECT_EQ(Color{}, Color::clear());
    EXPECT_EQ(Color::gray(), Color::grey());
}

TEST(ColorTest, ArithmeticIsPerChannelIncludingAlpha) {
    const Color c{0.5f, 0.25f, 1, 0.5f};
    EXPECT_EQ(c * 2, Color(1, 0.5f, 2, 1));
    // Channels multiply pairwise, so blue becomes 1 * 0 = 0 and alpha 0.5 * 1 = 0.5.
    EXPECT_EQ(c * Color(0.5f, 1, 0, 1), Color(0.25f, 0.25f, 0, 0.5f));
    EXPECT_EQ(c + c - c, c);
    EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), 0.5f), Color(0.5f, 0.5f, 0.5f, 1));
    // A factor of 4 is clamped to 1, so the result stops at white.
    EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), 4), Color::white());
    EXPECT_NE(Color::red(), Color::green());
}

struct HexCase {
    const char* text;
    Color expected;
};

TEST(ColorTest, ParsesHtmlColours) {
    // The hash is optional. Three digits are doubled, so F0A reads as FF00AA and its last channel
    // is 170 / 255. Eight digits put alpha last, and shorter forms are opaque.
    const HexCase cases[] = {
        {"#FF8000", {1, 128 / 255.0f, 0, 1}},   {"ff8000", {1, 128 / 255.0f, 0, 1}},
        {"#00000080", {0, 0, 0, 128 / 255.0f}}, {"0000FF00", {0, 0, 1, 0}},
        {"#F0A", {1, 0, 170 / 255.0f, 1}},      {"abc", {170 / 255.0f, 187 / 255.0f, 204 / 255.0f, 1}},
    };
    for (const HexCase& c : cases) {
        Color parsed;
        ASSERT_TRUE(ColorUtility::TryParseHtmlString(c.text, parsed)) << c.text;
        EXPECT_EQ(parsed, c.expected) << c.text;
    }
}

TEST(ColorTest, RejectsWhatIsNotAnHtmlColourAndKeepsTheColour) {
    // Digit counts other than 3, 6 and 8 are refused, and so are a second hash, spaces, an 0x
    // prefix and letters past F.
    const char* cases[] = {"",        "#",      "#12",      "#1234",   "#12345", "#1234567", "#123456789",
                           "#GG0000", "12 456", "##123456", "#12345z", "red",    "0x123456"};
    for (const char* text : cases) {
        // Starting from a known colour exposes a parser that stores channels before it meets a bad
        // digit, as at the end of "#12345z".
        Color colour = Color::magenta();
        EXPECT_FALSE(ColorUtility::TryParseHtmlString(text, colour)) << '"' << text << '"';
        EXPECT_EQ(colour, Color::magenta()) << text;
    }
}

TEST(ColorTest, WritesRoundedClampedUpperCaseHex) {
    EXPECT_EQ(ColorUtility::ToHtmlStringRGB(Color(1, 0.5f, 0)), "FF8000"); // 127.5 to even 128
    // 2 and -1 clamp to FF and 00, while 0.999 * 255 = 254.745 rounds up to FF.
    EXPECT_EQ(ColorUtility::ToHtmlStringRGB(Color(2, -1, 0.999f)), "FF00FF");
    EXPECT_EQ(ColorUtility::ToHtmlStringRGBA(Color(0, 0, 0, 150 / 255.0f)), "00000096");
    EXPECT_EQ(ColorUtility::ToHtmlStringRGBA(Color::clear()), "00000000");
    EXPECT_EQ(ColorUtility::ToHtmlStringRGBA(Color(0.0627451f, 0.7058824f, 0.8627451f, 1)), "10B4DCFF");
}

TEST(ColorTest, HexRoundTrips) {
    const char* cases[] = {"000000FF", "FFFFFFFF", "10B4DC80", "7F7F7F00", "C0FFEE01"};
    for (const char* text : cases) {
        Color colour;
        ASSERT_TRUE(ColorUtility::TryParseHtmlString(std::string("#") + text, colour));
        EXPECT_EQ(ColorUtility::ToHtmlStringRGBA(colour), text);
        // The string constructor takes the first six characters, which drops the alpha digits.
        EXPECT_EQ(ColorUtility::ToHtmlStringRGB(colour), std::string(text, 6));
    }
}

} // namespace
